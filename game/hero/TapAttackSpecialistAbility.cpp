/*
 * Points the attack specialist's base helpers at the owner's specialPower, both to find a modifier
 * by name and to grow it, and passes null when there is no owner.
 */
#include "game/hero/TapAttackSpecialistAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

std::shared_ptr<StatModifier> TapAttackSpecialistAbility::TryGetExistingModifier(const std::string& name) {
    return ExistingModifierOn(Owner() != nullptr ? &Owner()->specialPower : nullptr, name);
}

void TapAttackSpecialistAbility::ApplyAbilityEffect() { GrowModifierOn(Owner() != nullptr ? &Owner()->specialPower : nullptr); }

void TapAttackSpecialistAbility::Reflect(engine::Fields<TapAttackSpecialistAbility>& fields) { fields.Base<AttackSpecialistAbility>(); }

}  // namespace gloam
