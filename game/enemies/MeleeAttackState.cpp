/*
 * Performs a melee swing in which the trigger set on entry starts the animation and an event from
 * the dispatcher delivers the attack. Until the state is left, each tick turns the enemy toward
 * the hero.
 */
#include "game/enemies/MeleeAttackState.h"

#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/MissingComponent.h"

namespace gloam {

MeleeAttackState::MeleeAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher)
    : NonMoveState(enemy), _meleeAttack(RequireComponent<EnemyMeleeAttack>(enemy, "EnemyMeleeAttack")) {
    if (dispatcher != nullptr) dispatcher->onMeleeAttackDelegate.Add(Handler<>::Bind(*this, &MeleeAttackState::OnMeleeAttack));
}

void MeleeAttackState::OnMeleeAttack() {
    _meleeAttack.PerformAttack();
    _attackFinished = true;
}

void MeleeAttackState::OnEnter() {
    NonMoveState::OnEnter();
    _attackFinished = false;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(MeleeAttack);
}

void MeleeAttackState::Tick() {
    if (engine::Transform* hero = Enemy.PlayerTransform()) Enemy.RotateTowards(hero->position() - EnemyTransform.position());
}

void MeleeAttackState::OnExit() {
    // Leaving early also counts as finished, so AttackFinished is false only between entry and the
    // event or exit.
    _attackFinished = true;
    // Clears a trigger the animator has not consumed, which could otherwise start a swing after
    // the state has ended.
    if (engine::Animator* animator = Anim()) animator->ResetTrigger(MeleeAttack);
}

}  // namespace gloam
