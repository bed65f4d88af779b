/*
 * Counts completed attacks of one type and, when enough are done, makes the ability's own attack
 * override that type for one strike. Control goes round between two handlers: the counting one
 * raises the count and sets the pending flag with the override, and the ability's one clears both
 * and starts again from zero. The attacks and the manager are held through Refs and checked before
 * use, as they may be gone by the time a handler or the destructor runs.
 */
#include "game/hero/AbilityOnAttacksPerformed.h"

#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/UserAttack.h"

namespace gloam {
namespace {

using AttackHandler = Handler<UserAttack*>;

}  // namespace

AbilityOnAttacksPerformed::AbilityOnAttacksPerformed(AttackType countingAttackType, int attacksNeeded, UserAttack* abilityAttack)
    : _attacksNeeded(attacksNeeded), _countingAttackType(countingAttackType), _abilityAttack(abilityAttack) {}

// The subscriptions are bound to this object, so they must go before it does.
AbilityOnAttacksPerformed::~AbilityOnAttacksPerformed() { Deactivate(); }

void AbilityOnAttacksPerformed::Activate(PlayerAttacksManager& manager) {
    _playerAttacksManager = &manager;
    SubscribeCounting(manager.GetActiveAttackByType(_countingAttackType));
    UserAttack* ability = _abilityAttack.Get();
    if (ability == nullptr) return;
    if (!ability->enabled()) ability->SetEnabled(true);
    ability->attackCompleted.Add(AttackHandler::Bind(*this, &AbilityOnAttacksPerformed::OnAbilityAttackCompleted));
}

void AbilityOnAttacksPerformed::Deactivate() {
    // Only a pending strike has an override to end, so an override is not cleared when this
    // ability did not set it.
    if (_abilityStrikePending) {
        _abilityStrikePending = false;
        if (PlayerAttacksManager* manager = _playerAttacksManager.Get()) manager->DeactivateOverridingAttack();
    }
    UnsubscribeCounting();
    if (UserAttack* ability = _abilityAttack.Get()) {
        ability->attackCompleted.Remove(AttackHandler::Bind(*this, &AbilityOnAttacksPerformed::OnAbilityAttackCompleted));
    }
}

void AbilityOnAttacksPerformed::OnPlayerAttacksChanged() {
    PlayerAttacksManager* manager = _playerAttacksManager.Get();
    if (manager == nullptr) return;
    UserAttack* current = manager->GetActiveAttackByType(_countingAttackType);
    UserAttack* counting = _countingAttack.Get();
    // Weapons are compared by AttackID, so another object with the same ID keeps the present
    // subscription. With no current attack the old one stays too. The count carries over a switch:
    // 2 of 3 attacks done stays 2.
    if (current == nullptr || (counting != nullptr && current->AttackID == counting->AttackID)) return;
    UnsubscribeCounting();
    SubscribeCounting(current);
}

void AbilityOnAttacksPerformed::OnCountingAttackCompleted(UserAttack*) {
    // Completions during a pending strike do not count towards the next round.
    if (_abilityStrikePending) return;
    ++_attacksPerformed;
    // With 3 needed, the first two completions return here; the third sets the override, and the
    // count stays at 3 until the ability's attack completes. A need of 0 or less acts like 1.
    if (_attacksPerformed < _attacksNeeded) return;
    _abilityStrikePending = true;
    if (PlayerAttacksManager* manager = _playerAttacksManager.Get()) manager->ActivateOverridingAttack(_abilityAttack.Get(), _countingAttackType);
}

void AbilityOnAttacksPerformed::OnAbilityAttackCompleted(UserAttack*) {
    // The ability's attack can complete outside a pending strike; that must not wipe the count.
    if (!_abilityStrikePending) return;
    _attacksPerformed = 0;
    _abilityStrikePending = false;
    if (PlayerAttacksManager* manager = _playerAttacksManager.Get()) manager->DeactivateOverridingAttack();
}

void AbilityOnAttacksPerformed::SubscribeCounting(UserAttack* attack) {
    _countingAttack = attack;
    if (attack != nullptr) attack->attackCompleted.Add(AttackHandler::Bind(*this, &AbilityOnAttacksPerformed::OnCountingAttackCompleted));
}

void AbilityOnAttacksPerformed::UnsubscribeCounting() {
    if (UserAttack* counting = _countingAttack.Get()) {
        counting->attackCompleted.Remove(AttackHandler::Bind(*this, &AbilityOnAttacksPerformed::OnCountingAttackCompleted));
    }
    _countingAttack.Reset();
}

}  // namespace gloam
