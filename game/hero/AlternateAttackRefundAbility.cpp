/*
 * Pays back the energy of the hero's alternate attack when that attack kills an enemy. While
 * active it listens for kills and for changes of the hero's attacks, and holds on to the current
 * alternate attack. A kill sets a flag that blocks further refunds, and the end of the attack,
 * completed or canceled, clears it.
 */
#include "game/hero/AlternateAttackRefundAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAlternateAttack.h"

namespace gloam {

void AlternateAttackRefundAbility::OnActivated() {
    Bind(true);
    Listen(true);
}

void AlternateAttackRefundAbility::OnDeactivated() {
    Listen(false);
    Bind(false);
}

void AlternateAttackRefundAbility::Listen(bool listen) {
    Ability::Listen(EventManager::CharacterIsKilled, &AlternateAttackRefundAbility::OnKilled, listen);
    Ability::Listen(EventManager::PlayerAttacksChanged, &AlternateAttackRefundAbility::OnAttacksChanged, listen);
}

void AlternateAttackRefundAbility::Bind(bool bind) {
    if (bind) {
        PlayerCharacter* hero = Owner();
        _attack = hero != nullptr && hero->attackManager.Get() != nullptr ? hero->attackManager->GetActiveAlternate() : nullptr;
    }
    UserAlternateAttack* attack = _attack.Get();
    if (attack == nullptr) return;
    // The handler is built anew on each call, so Remove depends on it matching the one added
    // earlier for the same object and method.
    auto clear = Handler<UserAttack*>::Bind(*this, &AlternateAttackRefundAbility::ClearRefund);
    if (bind) {
        attack->attackCompleted.Add(clear);
        attack->attackCanceled.Add(clear);
        return;
    }
    attack->attackCompleted.Remove(clear);
    attack->attackCanceled.Remove(clear);
    _attack.Reset();
}

void AlternateAttackRefundAbility::OnAttacksChanged(const EventParam&) {
    // The old attack must be released first, because Bind(true) overwrites _attack and its
    // handlers could then no longer be removed.
    Bind(false);
    Bind(true);
}

void AlternateAttackRefundAbility::OnKilled(const EventParam& param) {
    UserAlternateAttack* attack = _attack.Get();
    const AttackType* killingType = param.AdditionalParam().As<AttackType>();
    if (attack == nullptr || killingType == nullptr || !AbilityUtility::IsKillByHero(param)) return;
    // If one attack kills three enemies, the first kill refunds and the other two stop here.
    if (*killingType != attack->attackType || _didRefundThisAttack) return;
    _didRefundThisAttack = true;
    if (PlayerCharacter* hero = Owner()) hero->RecoverEnergy(attack->EnergyNeeded());
}

void AlternateAttackRefundAbility::Reflect(engine::Fields<AlternateAttackRefundAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
}

}  // namespace gloam
