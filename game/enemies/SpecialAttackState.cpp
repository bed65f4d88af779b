/*
 * Lets the animation decide how long the special lasts: entry sets the trigger and subscribes, and
 * the clip's event ends it. Without a dispatcher AttackDone stays false.
 */
#include "game/enemies/SpecialAttackState.h"

#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void SpecialAttackState::OnEnter() {
    NonMoveState::OnEnter();
    _attackDone = false;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(SpecialAttack);
    if (_dispatcher != nullptr) _dispatcher->onSpecialAttackDelegate.Add(Handler<bool>::Bind(*this, &SpecialAttackState::OnSpecialAttack));
}

void SpecialAttackState::OnExit() {
    if (_dispatcher != nullptr) _dispatcher->onSpecialAttackDelegate.Remove(Handler<bool>::Bind(*this, &SpecialAttackState::OnSpecialAttack));
}

void SpecialAttackState::OnSpecialAttack(bool active) {
    // The event carries a flag: true is ignored, and only false marks the end.
    if (active) return;
    _attackDone = true;
    EventManager::TriggerEvent(EventManager::SnakeSpecialAttackDone, EventParam(&Enemy.gameObject(), {}));
}

}  // namespace gloam
