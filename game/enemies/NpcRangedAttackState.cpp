/*
 * Plays one ranged attack. OnEnter fixes the target and starts the clip, Tick turns the character
 * toward that target, and the clip's fire event runs CastProjectile, which passes the shot to the
 * attack component and marks the state finished.
 */
#include "game/enemies/NpcRangedAttackState.h"

#include <stdexcept>

#include "game/enemies/NpcAnimationEventDispatcher.h"
#include "game/enemies/NpcCharacter.h"
#include "game/enemies/NpcRangedAttack.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

NpcRangedAttackState::NpcRangedAttackState(NpcCharacter& npc, NpcAnimationEventDispatcher* dispatcher,
                                           TargetingModuleBase* targetingModule)
    : NpcNonMoveState(npc), _rangedAttack(npc.GetComponent<NpcRangedAttack>()), _targetingModuleBase(targetingModule),
      _dispatcher(dispatcher) {
    // Checked once here, so CastProjectile can use the pointer without a test.
    if (_rangedAttack == nullptr) throw std::invalid_argument(npc.gameObject().name + " has no NpcRangedAttack");
}

void NpcRangedAttackState::OnEnter() {
    NpcNonMoveState::OnEnter();
    std::shared_ptr<TargetingModuleBase::Focus> focus = _targetingModuleBase != nullptr ? _targetingModuleBase->CurrentFocus() : nullptr;
    // The target is taken once, so a later change of focus does not redirect this attack.
    _target = focus != nullptr ? focus->FocusObject() : nullptr;
    // Subscribing comes before the trigger, so the handler is in place when the clip starts.
    if (_dispatcher != nullptr) _dispatcher->onRangedAttackDelegate.Add(Handler<>::Bind(*this, &NpcRangedAttackState::CastProjectile));
    _attackFinished = false;
    if (Animator != nullptr) Animator->SetTrigger(AttackRanged);
}

void NpcRangedAttackState::Tick() {
    engine::GameObject* target = _target.Get();
    // With the target gone, the character keeps its heading until the fire event.
    if (target == nullptr) return;
    TurnToward((target->transform().position() - NpcTransform.position()).normalized());
}

// A target gone since the attack began gets no shot aimed at it: the volley flies straight ahead.
void NpcRangedAttackState::CastProjectile() {
    if (_target.Get() == nullptr) {
        _rangedAttack->PerformAttack();
    } else {
        _rangedAttack->PerformAttack(_target);
    }
    _attackFinished = true;
}

void NpcRangedAttackState::OnExit() {
    // Pairs with the Add in OnEnter, so a fire event outside this state casts nothing here.
    if (_dispatcher != nullptr) _dispatcher->onRangedAttackDelegate.Remove(Handler<>::Bind(*this, &NpcRangedAttackState::CastProjectile));
    // The lock is switched by clip events, and leaving mid-clip could skip the one that releases
    // it.
    Npc.SetRotationLock(false);
    if (Animator != nullptr) Animator->ResetTrigger(AttackRanged);
}

}  // namespace gloam
