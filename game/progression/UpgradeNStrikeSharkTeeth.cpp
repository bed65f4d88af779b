/*
 * Hands over a counted strike that fires the hero's crossbow from the ranged slot, with the count
 * taken from the current row.
 */
#include "game/progression/UpgradeNStrikeSharkTeeth.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserRangedAttackCrossbow.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeNStrikeSharkTeeth::Activate(PlayerCharacter& hero) {
    HandOver(hero, countingAttackType, CurrentLevel().attacksNeeded, HeroLoadout::Weapon<UserRangedAttackCrossbow>(hero, AttackType::Ranged));
}

void UpgradeNStrikeSharkTeeth::Reflect(engine::Fields<UpgradeNStrikeSharkTeeth>& fields) {
    // The counting type and the rows are bound by the base.
    fields.Base<UpgradeNStrike>();
}

}  // namespace gloam
