/*
 * Selects KillStreakBonusAbilityPower as the bonus type for AddBonus; the authored fields are
 * those of the base, with none added here.
 */
#include "game/progression/UpgradeKillStreakAbilityPower.h"

#include "engine/assets/Reflection.h"
#include "game/hero/KillStreakBonus.h"

namespace gloam {

void UpgradeKillStreakAbilityPower::Activate(PlayerCharacter& hero) {
    AddBonus<KillStreakBonusAbilityPower>(hero);
}

void UpgradeKillStreakAbilityPower::Reflect(engine::Fields<UpgradeKillStreakAbilityPower>& fields) {
    fields.Base<UpgradeKillStreakStatModifier>();
}

}  // namespace gloam
