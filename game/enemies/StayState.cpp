/*
 * Counts time from entry and reports completion once the wait and the shield condition both hold;
 * the shield-break variant adds a callback and an animation on entry.
 */
#include "game/enemies/StayState.h"

#include "engine/core/Time.h"

namespace gloam {

StayState::StayState(EnemyCharacter& enemy, float stayTime, Shield* shield, ShieldCondition additionalStayCondition)
    : NonMoveState(enemy), _stayThreshold(stayTime), _additionalStayCondition(std::move(additionalStayCondition)), _shield(shield) {
    // Guarantees a callable condition, which StayComplete calls without a check.
    if (!_additionalStayCondition || _shield == nullptr) _additionalStayCondition = [](Shield*) { return true; };
}

void StayState::OnEnter() {
    NonMoveState::OnEnter();
    _timer = 0.0f;
}

void StayState::Tick() { _timer += engine::Time::deltaTime(); }

// With a stay of 1.5 and ticks of 0.5, the time part holds after the third tick.
bool StayState::StayComplete() const { return _timer >= _stayThreshold && _additionalStayCondition(_shield); }

void ShieldBreakState::OnEnter() {
    StayState::OnEnter();
    if (_callback) _callback();
    if (engine::Animator* animator = Anim()) animator->SetTrigger(ShieldBreak);
}

}  // namespace gloam
