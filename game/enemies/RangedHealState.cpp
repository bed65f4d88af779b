/*
 * Throws a heal at a chosen ally. SetTarget has to come before the throw, since leaving the state
 * clears the target; the clip's alternate event then calls OnAlternate, which performs the heal
 * and marks the action finished.
 */
#include "game/enemies/RangedHealState.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/EnemyRangedHeal.h"
#include "game/enemies/MissingComponent.h"

namespace gloam {

RangedHealState::RangedHealState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher)
    : NonMoveState(enemy), _rangedHeal(RequireComponent<EnemyRangedHeal>(enemy, "EnemyRangedHeal")) {
    // Subscribed once for the state's lifetime, not per entry, so OnAlternate can also be called
    // while another state runs.
    if (dispatcher != nullptr) dispatcher->onAlternateDelegate.Add(Handler<>::Bind(*this, &RangedHealState::OnAlternate));
}

void RangedHealState::SetTarget(EnemyCharacter* ally) { _target = ally != nullptr ? &ally->gameObject() : nullptr; }

bool RangedHealState::TargetLost() const {
    engine::GameObject* target = _target.Get();
    if (target == nullptr || !target->activeInHierarchy()) return true;
    auto* ally = target->GetComponent<EnemyCharacter>();
    return ally != nullptr && ally->IsDead();
}

void RangedHealState::OnEnter() {
    NonMoveState::OnEnter();
    _actionFinished = false;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(Throw);
}

void RangedHealState::Tick() {
    // A target gone meanwhile is not turned to.
    if (engine::GameObject* target = _target.Get()) Enemy.RotateTowards(target->transform().position() - EnemyTransform.position());
}

void RangedHealState::OnAlternate() {
    // Without a target the action stays unfinished; TargetLost is what tells the owner to give up.
    if (!_target) return;
    _rangedHeal.PerformSpecial(_target);
    _actionFinished = true;
}

void RangedHealState::OnExit() {
    _target = nullptr;
    Enemy.SetRotationLock(false);
    if (engine::Animator* animator = Anim()) animator->ResetTrigger(Throw);
}

}  // namespace gloam
