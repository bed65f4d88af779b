/*
 * Points the attack specialist's base helpers at the owner's meleePower, for finding a modifier by
 * name and for growing it, and passes null when there is no owner.
 */
#include "game/hero/SwordSpecialistAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

std::shared_ptr<StatModifier> SwordSpecialistAbility::TryGetExistingModifier(const std::string& name) {
    return ExistingModifierOn(Owner() != nullptr ? &Owner()->meleePower : nullptr, name);
}

void SwordSpecialistAbility::ApplyAbilityEffect() { GrowModifierOn(Owner() != nullptr ? &Owner()->meleePower : nullptr); }

void SwordSpecialistAbility::Reflect(engine::Fields<SwordSpecialistAbility>& fields) { fields.Base<AttackSpecialistAbility>(); }

}  // namespace gloam
