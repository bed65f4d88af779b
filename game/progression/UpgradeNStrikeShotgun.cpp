/*
 * Hands over a counted strike that fires the shotgun; the weapon sits in the alternate slot, while
 * countingAttackType separately decides which attacks are counted.
 */
#include "game/progression/UpgradeNStrikeShotgun.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserShotgunAlternateAttack.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeNStrikeShotgun::Activate(PlayerCharacter& hero) {
    HandOver(hero, countingAttackType, CurrentLevel().attacksNeeded, HeroLoadout::Weapon<UserShotgunAlternateAttack>(hero, AttackType::Alternate));
}

void UpgradeNStrikeShotgun::Reflect(engine::Fields<UpgradeNStrikeShotgun>& fields) {
    fields.Base<UpgradeNStrike>();
}

}  // namespace gloam
