/*
 * Turns a dodge by the hero into a boost of the active ranged attack's critical chance, and takes
 * the boost back once a critical ranged hit lands. Both event handlers share one modifier object,
 * made on activation, so the object added is the one removed.
 */
#include "game/hero/CriticalEvasionAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {
void CriticalEvasionAbility::OnActivated() {
    _critModifier = std::make_shared<StatModifier>("Critical Evasion", 1.0f, ModifierType::Flat, ModifierDuration::Temporary);
    Listen(true);
}

void CriticalEvasionAbility::OnDeactivated() { Listen(false); }

void CriticalEvasionAbility::Listen(bool listen) {
    // The base overload needs its qualifier, because this class's own Listen(bool) hides it.
    Ability::Listen(EventManager::CharacterDodgedAttack, &CriticalEvasionAbility::OnDodged, listen);
    Ability::Listen(EventManager::OnCharacterTakesDamage, &CriticalEvasionAbility::OnDamage, listen);
}

void CriticalEvasionAbility::OnDodged(const EventParam& param) {
    PlayerCharacter* hero = Owner();
    if (hero == nullptr || param.EventOrigin().Get() != &hero->gameObject()) return;
    if (UserRangedAttack* ranged = AbilityUtility::ActiveRanged(hero)) ranged->criticalChance.AddModifier(_critModifier);
}

void CriticalEvasionAbility::OnDamage(const EventParam& param) {
    PlayerCharacter* hero = Owner();
    // A ranged hit that is not critical leaves the modifier in place for the next one.
    if (!AbilityUtility::IsCriticalRangedHitBy(param, hero)) return;
    if (UserRangedAttack* ranged = AbilityUtility::ActiveRanged(hero)) ranged->criticalChance.RemoveModifier(_critModifier);
}

void CriticalEvasionAbility::Reflect(engine::Fields<CriticalEvasionAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
}

}  // namespace gloam
