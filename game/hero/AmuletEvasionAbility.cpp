/*
 * Raises the hero's evasion from the start of an amulet heal until an attack ends or is canceled.
 * PostStart builds one modifier, and the attack events then add it to or remove it from the hero's
 * evasionChance. Ending and canceling share one handler.
 */
#include "game/hero/AmuletEvasionAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAmuletHeal.h"

namespace gloam {

void AmuletEvasionAbility::PostStart() {
    evasionMod = std::make_shared<StatModifier>("AmuletEvasion", evasionFlatValue, ModifierType::Flat, ModifierDuration::Temporary);
}

void AmuletEvasionAbility::OnActivated() { Listen(true); }
void AmuletEvasionAbility::OnDeactivated() { Listen(false); }

void AmuletEvasionAbility::Listen(bool listen) {
    Ability::Listen(EventManager::OnPlayerCharacterAttackStarted, &AmuletEvasionAbility::OnAttackStarted, listen);
    Ability::Listen(EventManager::OnPlayerCharacterAttackEnded, &AmuletEvasionAbility::OnAttackEnded, listen);
    Ability::Listen(EventManager::OnPlayerCharacterAttackCanceled, &AmuletEvasionAbility::OnAttackEnded, listen);
}

void AmuletEvasionAbility::OnAttackStarted(const EventParam& param) {
    const auto* attack = param.AdditionalParam().As<engine::Ref<UserAttack>>();
    PlayerCharacter* hero = Owner();
    // The event comes for the hero's attacks of other kinds too; the cast lets only the amulet
    // heal through.
    if (hero == nullptr || evasionMod == nullptr || attack == nullptr || dynamic_cast<UserAmuletHeal*>(attack->Get()) == nullptr) return;
    // Removing before adding keeps a second start without an end between them from stacking the
    // bonus: 10 stays 10 and does not become 20.
    hero->evasionChance.RemoveModifier(evasionMod);
    // Taken from the field on each start, so a changed evasionFlatValue counts from the next heal.
    evasionMod->value = evasionFlatValue;
    hero->evasionChance.AddModifier(evasionMod);
}

void AmuletEvasionAbility::OnAttackEnded(const EventParam&) {
    if (PlayerCharacter* hero = Owner(); hero != nullptr && evasionMod != nullptr) hero->evasionChance.RemoveModifier(evasionMod);
}

void AmuletEvasionAbility::Reflect(engine::Fields<AmuletEvasionAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("evasionFlatValue", &AmuletEvasionAbility::evasionFlatValue);
}

}  // namespace gloam
