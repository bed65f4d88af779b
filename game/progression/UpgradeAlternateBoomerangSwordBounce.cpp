/*
 * Writes the row's bounce numbers onto the hero's boomerang sword. It does not change the
 * alternate attack, so making the sword active is left to other code.
 */
#include "game/progression/UpgradeAlternateBoomerangSwordBounce.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserBoomerangSwordAlternateAttack.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeAlternateBoomerangSwordBounce::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("bounceCount", &Level::bounceCount);
    fields.Field("bounceAoE", &Level::bounceAoE);
}

void UpgradeAlternateBoomerangSwordBounce::Activate(PlayerCharacter& hero) {
    auto* boomerang = HeroLoadout::Weapon<UserBoomerangSwordAlternateAttack>(hero, AttackType::Alternate);
    if (boomerang == nullptr) return;
    // Plain assignment, so a row with 2 bounces after a row with 1 leaves 2, not 3.
    boomerang->bounceCount = CurrentLevel().bounceCount;
    boomerang->bounceAoE = CurrentLevel().bounceAoE;
}

void UpgradeAlternateBoomerangSwordBounce::Reflect(engine::Fields<UpgradeAlternateBoomerangSwordBounce>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeAlternateBoomerangSwordBounce::levels);
}

}  // namespace gloam
