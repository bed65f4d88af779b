/*
 * Fetches the hero's tap attack specialist ability on activation and leaves the rest to the shared
 * specialist base.
 */
#include "game/progression/UpgradeTapAttackSpecialist.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TapAttackSpecialistAbility.h"

namespace gloam {

void UpgradeTapAttackSpecialist::Activate(PlayerCharacter& hero) {
    // Set first, so that the base Activate runs with this hero's ability.
    ability = hero.GetAbility<TapAttackSpecialistAbility>();
    UpgradeAttackSpecialist::Activate(hero);
}

void UpgradeTapAttackSpecialist::Reflect(engine::Fields<UpgradeTapAttackSpecialist>& fields) {
    fields.Base<UpgradeAttackSpecialist>();
}

}  // namespace gloam
