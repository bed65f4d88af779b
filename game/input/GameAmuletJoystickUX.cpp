/*
 * Switches the amulet icon between a resting and a targeting look as the joystick's hold begins
 * and ends. Start stores the resting size and subscribes to three joystick events, which lead to
 * FadeToTargetingMode or FadeToNormalMode. Both replace the running fades and then restart a
 * single resize routine toward endSizeDelta_. OnDestroy removes the subscriptions.
 */
#include "game/input/GameAmuletJoystickUX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/input/ImageFade.h"

namespace gloam {

using engine::Vector2;

namespace {

constexpr float kTargetingFadeSeconds = 0.1f;

}  // namespace

void GameAmuletJoystickUX::Start() {
    if (amuletModeImgRect) defaultSizeDelta_ = amuletModeImgRect->sizeDelta;
    endSizeDelta_ = defaultSizeDelta_;
    started_ = true;
    Joystick* stick = joystick.Get();
    if (stick == nullptr) return;
    // The lambdas capture this directly, so they must be removed before the object goes. OnDestroy
    // relies on this order: start, finish, canceled.
    hooks_ = {stick->onHoldStart.Add([this] { FadeToTargetingMode(); }),
              stick->onHoldFinish.Add([this] { FadeToNormalMode(); }),
              stick->onHoldCanceled.Add([this] { FadeToNormalMode(); })};
}

void GameAmuletJoystickUX::OnDestroy() {
    Joystick* stick = joystick.Get();
    // The list is empty if Start never ran or found no joystick, and then there is nothing to
    // remove.
    if (stick == nullptr || hooks_.size() != 3) return;
    stick->onHoldStart.Remove(hooks_[0]);
    stick->onHoldFinish.Remove(hooks_[1]);
    stick->onHoldCanceled.Remove(hooks_[2]);
    hooks_.clear();
}

void GameAmuletJoystickUX::OnEnable() {
    // Before the first frame the icon's resting size is not known yet; it already rests there.
    if (started_) {
        FadeToNormalMode();
        return;
    }
    // Sets the resting look at once with zero-length fades and leaves the size alone:
    // defaultSizeDelta_ is still zero here, so a resize would shrink the icon to nothing.
    ImageFade::KillAll(fades_);
    FadeImage(normalModeImg, 1.0f, 0.0f);
    FadeImage(targetingModeImg, 0.0f, 0.0f);
}

void GameAmuletJoystickUX::FadeImage(const engine::Ref<engine::Image>& image, float alpha, float duration) {
    if (!image) return;
    if (auto tween = ImageFade::To(*image, alpha, duration)) fades_.push_back(std::move(tween));
}

void GameAmuletJoystickUX::FadeToNormalMode() {
    // Running fades are stopped first, or an old and a new one would pull the same image toward
    // different alphas.
    ImageFade::KillAll(fades_);
    // The normal image returns at once while the targeting image fades out, so the icon does not
    // vanish in between.
    FadeImage(normalModeImg, 1.0f, 0.0f);
    FadeImage(targetingModeImg, 0.0f, resizeTweenDuration);
    ScaleDownAmuletIcon();
}

void GameAmuletJoystickUX::FadeToTargetingMode() {
    ImageFade::KillAll(fades_);
    FadeImage(normalModeImg, 0.0f, kTargetingFadeSeconds);
    FadeImage(targetingModeImg, 1.0f, resizeTweenDuration);
    ScaleUpAmuletIcon();
}

void GameAmuletJoystickUX::ScaleUpAmuletIcon() {
    float scale = joystick ? joystick->joystickScale : 2.0f;
    // Scaled from the resting size, so repeated holds do not compound. With the fallback scale of
    // 2 and the default factor of 2, a 50 by 50 icon grows to 200 by 200.
    endSizeDelta_ = defaultSizeDelta_ * (scale * amuletModeResizeScaleFactor);
    ResizeTargetingModeIcon();
}

void GameAmuletJoystickUX::ScaleDownAmuletIcon() {
    endSizeDelta_ = defaultSizeDelta_;
    ResizeTargetingModeIcon();
}

void GameAmuletJoystickUX::ResizeTargetingModeIcon() {
    // Only one resize runs at a time; the new one starts from the current size, so a hold released
    // halfway turns back without a jump.
    StopRoutine(resize_);
    resize_ = StartRoutine(ResizeRoutine());
}

engine::Routine GameAmuletJoystickUX::ResizeRoutine() {
    Vector2 start = amuletModeImgRect ? amuletModeImgRect->sizeDelta : Vector2::zero();
    Vector2 end = endSizeDelta_;
    float counter = 0.0f;
    while (counter <= resizeTweenDuration) {
        // A zero duration would divide by zero; instead the curve is read at its end and the size
        // is set in a single pass.
        float eased = resizeEase.Evaluate(resizeTweenDuration > 0.0f ? counter / resizeTweenDuration : 1.0f);
        if (amuletModeImgRect) amuletModeImgRect->sizeDelta = start + (end - start) * eased;
        co_await engine::NextFrame{};
        // Unscaled time keeps the icon moving at its normal pace while game time is slowed or
        // paused.
        counter += engine::Time::unscaledDeltaTime();
    }
}

void GameAmuletJoystickUX::Reflect(engine::Fields<GameAmuletJoystickUX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("joystick", &GameAmuletJoystickUX::joystick);
    fields.Field("amuletModeImgRect", &GameAmuletJoystickUX::amuletModeImgRect);
    fields.Field("amuletModeResizeScaleFactor", &GameAmuletJoystickUX::amuletModeResizeScaleFactor);
    fields.Field("resizeTweenDuration", &GameAmuletJoystickUX::resizeTweenDuration);
    fields.Field("resizeEase", &GameAmuletJoystickUX::resizeEase);
    fields.Field("normalModeImg", &GameAmuletJoystickUX::normalModeImg);
    fields.Field("targetingModeImg", &GameAmuletJoystickUX::targetingModeImg);
}

}  // namespace gloam
