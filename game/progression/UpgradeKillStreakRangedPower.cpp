/*
 * Names KillStreakBonusRangedPower as the bonus that AddBonus works with; reflection goes entirely
 * through UpgradeKillStreakStatModifier.
 */
#include "game/progression/UpgradeKillStreakRangedPower.h"

#include "engine/assets/Reflection.h"
#include "game/hero/KillStreakBonus.h"

namespace gloam {

void UpgradeKillStreakRangedPower::Activate(PlayerCharacter& hero) {
    AddBonus<KillStreakBonusRangedPower>(hero);
}

void UpgradeKillStreakRangedPower::Reflect(engine::Fields<UpgradeKillStreakRangedPower>& fields) {
    fields.Base<UpgradeKillStreakStatModifier>();
}

}  // namespace gloam
