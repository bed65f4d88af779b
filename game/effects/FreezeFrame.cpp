/*
 * Lowers the global time scale and brings it back to 1 in a routine that Play starts. Pause events
 * set a flag that SetTimeScale checks, so the routine keeps running during a pause but its writes
 * are dropped. The loop counts unscaled time, since scaled time would stretch the very slow-down
 * it measures.
 */
#include "game/effects/FreezeFrame.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void FreezeFrame::PostAwake() {
    EventManager::StartListening(EventManager::OnGameplayIsPaused,
                                 EventHandler::Bind(*this, &FreezeFrame::OnGameplayIsPaused));
    EventManager::StartListening(EventManager::OnGameplayIsUnpaused,
                                 EventHandler::Bind(*this, &FreezeFrame::OnGameplayIsUnpaused));
}

// Binds the same object and methods as PostAwake, so that these subscriptions are the ones
// removed.
void FreezeFrame::OnDestroy() {
    EventManager::StopListening(EventManager::OnGameplayIsPaused,
                                EventHandler::Bind(*this, &FreezeFrame::OnGameplayIsPaused));
    EventManager::StopListening(EventManager::OnGameplayIsUnpaused,
                                EventHandler::Bind(*this, &FreezeFrame::OnGameplayIsUnpaused));
}

void FreezeFrame::Play(const EaseCSS* ease) {
    StopRoutine(freeze_);
    freeze_ = {};
    // The caller's style wins over the component's own.
    const EaseCSS* style = ease != nullptr ? ease : css.get();
    if (style == nullptr) return;
    freeze_ = StartRoutine(Freeze(style->delay, style->duration, style->curve));
}

engine::Routine FreezeFrame::Freeze(AmountFloatVar delayAmount, AmountFloatVar durationAmount,
                                    engine::AnimationCurve curve) {
    const float delay = delayAmount.amount();
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    SetTimeScale(timeScale);
    const float duration = durationAmount.amount();
    for (float elapsed = 0.0f; elapsed <= duration; elapsed += engine::Time::unscaledDeltaTime()) {
        // The first pass has k at 0, so at least one frame runs at the full slow-down, even with a
        // duration of 0, where the division is skipped.
        const float k = elapsed > 0.0f && duration > 0.0f ? curve.Evaluate(elapsed / duration) : 0.0f;
        // With timeScale 0.1 and a curve value of 0.5 this gives 0.1 + 0.9 * 0.5 = 0.55.
        SetTimeScale(timeScale + (1.0f - timeScale) * k);
        co_await engine::NextFrame{};
    }
    SetTimeScale(1.0f);
}

// An overshoot below zero stops at a full stop instead of refusing the time scale.
void FreezeFrame::SetTimeScale(float scale) const {
    if (paused_) return;
    engine::Time::SetTimeScale(std::max(scale, 0.0f));
}

void FreezeFrame::Reflect(engine::Fields<FreezeFrame>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("timeScale", &FreezeFrame::timeScale);
    fields.Field("css", &FreezeFrame::css);
}

}  // namespace gloam
