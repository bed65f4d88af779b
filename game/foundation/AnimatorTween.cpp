/*
 * Starts an animator state after two optional real-time waits, with the object's scale set to zero
 * between them. The public overloads only choose the state name and where the delays come from,
 * the style or the caller; they all end in the same routine.
 */
#include "game/foundation/AnimatorTween.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"

namespace gloam {

void AnimatorTween::PlayState(std::string state, OnDone onDone) {
    EaseCSS& style = Style();
    // Both delays are read once before the routine starts, so a rolled value stays fixed for that
    // run.
    float delay = style.delay.amount();
    float delayBeforeAnimation = style.delayBeforeAnimation.amount();
    Run(PlayStateRoutine(this, std::move(state), delay, delayBeforeAnimation, std::move(onDone)));
}

void AnimatorTween::Play(OnDone onDone) { PlayState(playState, std::move(onDone)); }

void AnimatorTween::PlayReverse(OnDone onDone) { PlayState(reverseState, std::move(onDone)); }

void AnimatorTween::Play(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone) {
    Run(PlayStateRoutine(this, playState, overrideDelay, overrideDelayBeforeAnimation, std::move(onDone)));
}

void AnimatorTween::PlayReverse(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone) {
    Run(PlayStateRoutine(this, reverseState, overrideDelay, overrideDelayBeforeAnimation, std::move(onDone)));
}

engine::Routine AnimatorTween::PlayStateRoutine(engine::Ref<AnimatorTween> self, std::string state, float delay,
                                                float delayBeforeAnimation, OnDone onDone) {
    // The direction comes from the name alone, so a reverse state with the same name as playState
    // also takes the hiding path.
    const bool forward = state == self->playState;
    if (forward) self->gameObject().SetActive(false);
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime{delay};
    // With delays of 0.5 and 0.2, the scale drops to zero after about 0.5 seconds and the state
    // starts at about 0.7.
    self->transform().SetLocalScale(engine::Vector3::zero());
    if (delayBeforeAnimation > 0.0f) co_await engine::WaitForSecondsRealtime{delayBeforeAnimation};
    if (forward) self->gameObject().SetActive(true);
    self->animator->Play(state);
    if (onDone) onDone();
}

void AnimatorTween::Reflect(engine::Fields<AnimatorTween>& fields) {
    fields.Base<PlayableTween>();
    fields.Field("animator", &AnimatorTween::animator);
    fields.Field("playState", &AnimatorTween::playState);
    fields.Field("reverseState", &AnimatorTween::reverseState);
}

}  // namespace gloam
