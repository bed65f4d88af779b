/*
 * Applies the shared AddBonus step with KillStreakBonusAttackSpeed; the type argument is what sets
 * this upgrade's activation apart.
 */
#include "game/progression/UpgradeKillStreakAttackSpeed.h"

#include "engine/assets/Reflection.h"
#include "game/hero/KillStreakBonus.h"

namespace gloam {

void UpgradeKillStreakAttackSpeed::Activate(PlayerCharacter& hero) {
    AddBonus<KillStreakBonusAttackSpeed>(hero);
}

void UpgradeKillStreakAttackSpeed::Reflect(engine::Fields<UpgradeKillStreakAttackSpeed>& fields) {
    fields.Base<UpgradeKillStreakStatModifier>();
}

}  // namespace gloam
