/*
 * Ties the kill streak upgrade to KillStreakBonusDodgeChance through AddBonus, reusing the base's
 * authored fields unchanged.
 */
#include "game/progression/UpgradeKillStreakDodgeChance.h"

#include "engine/assets/Reflection.h"
#include "game/hero/KillStreakBonus.h"

namespace gloam {

void UpgradeKillStreakDodgeChance::Activate(PlayerCharacter& hero) {
    AddBonus<KillStreakBonusDodgeChance>(hero);
}

void UpgradeKillStreakDodgeChance::Reflect(engine::Fields<UpgradeKillStreakDodgeChance>& fields) {
    fields.Base<UpgradeKillStreakStatModifier>();
}

}  // namespace gloam
