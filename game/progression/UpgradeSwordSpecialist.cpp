/*
 * Fetches the hero's sword specialist ability on activation and leaves the rest to the shared
 * specialist base.
 */
#include "game/progression/UpgradeSwordSpecialist.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/SwordSpecialistAbility.h"

namespace gloam {

void UpgradeSwordSpecialist::Activate(PlayerCharacter& hero) {
    // Set first, so the base Activate runs with this hero's ability.
    ability = hero.GetAbility<SwordSpecialistAbility>();
    UpgradeAttackSpecialist::Activate(hero);
}

void UpgradeSwordSpecialist::Reflect(engine::Fields<UpgradeSwordSpecialist>& fields) {
    fields.Base<UpgradeAttackSpecialist>();
}

}  // namespace gloam
