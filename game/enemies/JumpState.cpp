/*
 * Plays an enemy's jump and, if asked, shoots during it. OnEnter starts the animation and
 * subscribes to the dispatcher, whose events then call OnJumpChange and OnCast; Tick can turn the
 * enemy toward the hero, and OnExit takes the subscriptions back.
 */
#include "game/enemies/JumpState.h"

#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/NavPoints.h"

namespace gloam {

// Shooting forces the turning on: with attackWhileJumping true, the enemy faces the hero even if
// alwaysRotateTowardsPlayer is false.
JumpState::JumpState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, bool attackWhileJumping,
                     bool alwaysRotateTowardsPlayer, engine::Ref<engine::GameObject> target)
    : NonMoveState(enemy),
      _alwaysRotateTowardsPlayer(attackWhileJumping || alwaysRotateTowardsPlayer),
      _attackWhileJumping(attackWhileJumping),
      _dispatcher(dispatcher),
      _rangedAttack(enemy.GetComponent<EnemyRangedAttack>()),
      _target(target) {}

void JumpState::OnEnter() {
    NonMoveState::OnEnter();
    if (engine::Animator* animator = Anim()) {
        animator->ResetTrigger(Move);
        animator->ResetTrigger(TakeDamage);
        animator->SetTrigger(Jump);
        animator->SetBool(Attack, _attackWhileJumping);
    }
    // Cleared before subscribing, because a state entered again may still hold the value of its
    // last jump.
    _jumpDone = false;
    if (_dispatcher == nullptr) return;
    _dispatcher->onJumpChangeDelegate.Add(Handler<bool>::Bind(*this, &JumpState::OnJumpChange));
    if (_attackWhileJumping) _dispatcher->onRangedAttackDelegate.Add(Handler<bool>::Bind(*this, &JumpState::OnCast));
}

void JumpState::OnCast(bool) {
    // A jump that shoots needs a ranged attack on the enemy; without one it only jumps.
    if (_rangedAttack == nullptr) return;
    if (_target) {
        _rangedAttack->PerformAttack(_target);
    } else {
        _rangedAttack->PerformAttack();
    }
}

void JumpState::Tick() {
    engine::Transform* hero = Enemy.PlayerTransform();
    if (_alwaysRotateTowardsPlayer && hero != nullptr) Enemy.RotateTowards(NavPoints::Flat(hero->position() - EnemyTransform.position()));
}

void JumpState::OnExit() {
    if (engine::Animator* animator = Anim()) {
        animator->ResetTrigger(Jump);
        animator->ResetTrigger(TakeDamage);
    }
    if (_dispatcher == nullptr) return;
    _dispatcher->onJumpChangeDelegate.Remove(Handler<bool>::Bind(*this, &JumpState::OnJumpChange));
    // The cast handler is removed without asking whether it was added; OnEnter adds it only for a
    // shooting jump.
    _dispatcher->onRangedAttackDelegate.Remove(Handler<bool>::Bind(*this, &JumpState::OnCast));
}

}  // namespace gloam
