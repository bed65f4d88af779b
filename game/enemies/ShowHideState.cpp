/*
 * Shows or hides an enemy on entry and reports completion once its timer has passed the delay.
 */
#include "game/enemies/ShowHideState.h"

#include "engine/core/Time.h"

namespace gloam {

void ShowHideState::OnEnter() {
    NonMoveState::OnEnter();
    if (engine::Animator* animator = Anim()) animator->SetTrigger(_show ? Show : Hide);
    _timer = 0.0f;
    _complete = false;
    for (const engine::Ref<engine::Collider>& collider : _colliders) {
        if (engine::Collider* live = collider.Get()) live->SetEnabled(_show);
    }
    if (_additionalAction) _additionalAction();
}

void ShowHideState::Tick() {
    _timer += engine::Time::deltaTime();
    // Strictly greater: with delay 0.5 and frames of 0.25, the third tick completes it.
    if (_timer > _delay) _complete = true;
}

}  // namespace gloam
