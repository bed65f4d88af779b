/*
 * Holds the enemy in a stun for a set time while still letting hits show. The damage flag is
 * consumed during the stun and again on exit, and the hit trigger is cleared at both ends, so a
 * hit reaction doesn't leak out of it. The shield variant wraps the same stun in breaking and
 * refilling the gauge.
 */
#include "game/enemies/StunState.h"

#include "engine/core/Time.h"
#include "game/combat/Shield.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

StunState::StunState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, float stunDuration)
    : NonMoveState(enemy), StunDuration(stunDuration) {
    // Subscribed from construction, so the handler also clears the trigger outside the stun.
    if (dispatcher != nullptr) dispatcher->onDamageTakenDelegate.Add(Handler<>::Bind(*this, &StunState::OnDamageTaken));
}

void StunState::OnDamageTaken() {
    if (engine::Animator* animator = Anim()) animator->ResetTrigger(TakeDamage);
}

void StunState::OnEnter() {
    NonMoveState::OnEnter();
    if (engine::Animator* animator = Anim()) {
        animator->SetBool(Stun, true);
        animator->SetTrigger(EnterStun);
        animator->ResetTrigger(TakeDamage);
    }
    _stunTimer = 0.0f;
}

void StunState::Tick() {
    // A hit taken while not interruptible keeps its flag until it becomes interruptible or the
    // stun ends.
    if (Enemy.DamageTaken && Enemy.Interruptible) {
        if (engine::Animator* animator = Anim()) animator->SetTrigger(TakeDamage);
        Enemy.ConsumeDamageTakenFlag();
    }
    _stunTimer += engine::Time::deltaTime();
}

void StunState::OnExit() {
    if (engine::Animator* animator = Anim()) {
        animator->SetBool(Stun, false);
        animator->ResetTrigger(EnterStun);
        animator->ResetTrigger(TakeDamage);
    }
    Enemy.ConsumeDamageTakenFlag();
}

StunWithShieldBreakState::StunWithShieldBreakState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher)
    : StunState(enemy, dispatcher, 0.0f), _enemyShield(enemy.GetComponent<Shield>()) {
    // The base starts with 0 because the gauge is known only now; without one, StunEnd holds right
    // after entry.
    StunDuration = _enemyShield != nullptr ? _enemyShield->ShieldBreakStunDuration() : 0.0f;
}

void StunWithShieldBreakState::OnEnter() {
    StunState::OnEnter();
    if (_enemyShield != nullptr) _enemyShield->ShieldBreak(true);
}

void StunWithShieldBreakState::OnExit() {
    StunState::OnExit();
    if (_enemyShield == nullptr) return;
    _enemyShield->RefillShield();
    _enemyShield->ShieldBreak(false);
}

}  // namespace gloam
