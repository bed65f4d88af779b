/*
 * Runs a spray in two phases divided by the attack counter: while it is zero, Tick turns the enemy
 * towards its aim, and afterwards Tick spins it steadily. Shots are driven by the animation
 * dispatcher, whose ranged-attack event reaches OnCast between OnEnter and OnExit. Without a
 * dispatcher no shot is fired from here, and the state never reports itself done.
 */
#include "game/enemies/FrenzyAttackState.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/MissingComponent.h"
#include "game/enemies/NavPoints.h"
#include "game/foundation/EventManager.h"

namespace gloam {

FrenzyAttackState::FrenzyAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, bool targetPlayer,
                                     engine::Vector3 alternateDirection, float rotationSpeed, EnemyRangedAttack* rangedAttack)
    : NonMoveState(enemy),
      _dispatcher(dispatcher),
      _rotationSpeed(rotationSpeed),
      _targetPlayer(targetPlayer),
      _alternateDirection(alternateDirection),
      _rangedAttack(rangedAttack != nullptr ? *rangedAttack : RequireComponent<EnemyRangedAttack>(enemy, "EnemyRangedAttack")) {}

void FrenzyAttackState::OnEnter() {
    NonMoveState::OnEnter();
    // The same state object can be entered again, so the count and the done flag must be cleared
    // or the aiming phase would be skipped.
    _attacksDone = 0;
    _frenzyAttackDone = false;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(Frenzy);
    if (_dispatcher != nullptr) _dispatcher->onRangedAttackDelegate.Add(Handler<bool>::Bind(*this, &FrenzyAttackState::OnCast));
}

void FrenzyAttackState::Tick() {
    if (Enemy.RotationLock()) return;
    if (_attacksDone > 0) {
        // Scaling by frame time keeps the spin independent of frame rate: 90 degrees per second
        // over a 0.02 second frame turns 1.8 degrees about the world's up axis.
        EnemyTransform.SetRotation(engine::Quaternion::AngleAxis(_rotationSpeed * engine::Time::deltaTime(), engine::Vector3::up()) *
                                   EnemyTransform.rotation());
        return;
    }
    engine::Transform* fire = Enemy.FirePosition();
    const engine::Vector3 from = fire != nullptr ? fire->position() : EnemyTransform.position();
    engine::Transform* hero = Enemy.PlayerTransform();
    // The alternate direction also serves when the player is wanted but has no transform.
    const engine::Vector3 direction = _targetPlayer && hero != nullptr ? hero->position() - from : _alternateDirection;
    Enemy.RotateTowards(NavPoints::Flat(direction));
}

void FrenzyAttackState::OnCast(bool hasMore) {
    // Counted first: a shot that fails (a missing projectile) still ends the spray and restarts its cooldown.
    ++_attacksDone;
    if (!hasMore) {
        _frenzyAttackDone = true;
        // This goes out before the last shot is fired, so listeners must not take it to mean that
        // the final bullet already exists.
        EventManager::TriggerEvent(EventManager::FrenzyAttackDone, EventParam(&Enemy.gameObject(), {}));
    }
    _rangedAttack.PerformAttack();
}

void FrenzyAttackState::OnExit() {
    // Clears the lock even when the spray was cut short, so a rotation lock does not carry over
    // into the next state.
    Enemy.SetRotationLock(false);
    if (engine::Animator* animator = Anim()) animator->ResetTrigger(Frenzy);
    // The handler is bound to the same object and method as in OnEnter so that it matches the one
    // added there; left in place, it would keep firing shots from other states.
    if (_dispatcher != nullptr) _dispatcher->onRangedAttackDelegate.Remove(Handler<bool>::Bind(*this, &FrenzyAttackState::OnCast));
}

}  // namespace gloam
