/*
 * Times the flinch and consumes the hit that caused it on entry, so that hit doesn't start a
 * second one.
 */
#include "game/enemies/TakeDamageState.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void TakeDamageState::OnEnter() {
    NonMoveState::OnEnter();
    // A dead enemy skips the animation, but the timer still runs.
    if (engine::Animator* animator = Anim(); animator != nullptr && !Enemy.IsDead() && _showAnimation) {
        animator->SetTrigger(TakeDamage);
    }
    _timer = 0.0f;
    Enemy.ConsumeDamageTakenFlag();
}

void TakeDamageState::Tick() { _timer += engine::Time::deltaTime(); }

void TakeDamageState::OnExit() {
    if (engine::Animator* animator = Anim()) animator->ResetTrigger(TakeDamage);
}

void ThresholdTakeDamageState::OnEnter() {
    TakeDamageState::OnEnter();
    if (engine::Animator* animator = Anim()) {
        animator->SetTrigger(ThresholdTakeDamage);
        // The base entry may have just set this trigger; clearing it leaves only the threshold
        // animation.
        animator->ResetTrigger(TakeDamage);
    }
    if (_callback) _callback();
}

}  // namespace gloam
