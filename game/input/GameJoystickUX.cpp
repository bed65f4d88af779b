/*
 * Shows the joystick's state on screen by reacting to its events. Start remembers the background's
 * size and hooks the hold and cancel-zone events; a hold starts the resize routine and fades in
 * the targeting images, while its end or cancellation brings back the normal ones and hides the
 * alert. The running fades share one list, which is emptied of its tweens before a new mode
 * begins. Update turns the glow each frame without waiting for events.
 */
#include "game/input/GameJoystickUX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/input/ImageFade.h"

namespace gloam {

using engine::Vector2;

namespace {

constexpr float kTargetingFadeSeconds = 0.1f;

// Unsigned degrees from +x, signed by the y of the direction; a stick at rest reads 90.
float GlowAngle(Vector2 direction) {
    // A zero vector has no angle, so straight up is used instead.
    if (direction.sqrMagnitude() == 0.0f) return 90.0f;
    // Vector2::Angle gives 0 to 180 without a side, so the sign adds it: (0, 1) reads 90 and (0,
    // -1) reads -90.
    float sign = direction.y < 0.0f ? -1.0f : 1.0f;
    return sign * Vector2::Angle(Vector2(1, 0), direction.normalized());
}

}  // namespace

void GameJoystickUX::Start() {
    // Taken before a hold can resize the background, as both ends of the resize are derived from
    // it: a width of 200 and a scale of 2 give a target of 400.
    if (background) backgroundDefaultSizeDelta_ = background->sizeDelta;
    float scale = joystick ? joystick->joystickScale : 2.0f;
    backgroundScaledSizeDelta_ = backgroundDefaultSizeDelta_ * scale;
    Joystick* stick = joystick.Get();
    if (stick == nullptr) return;
    // The order matters: OnDestroy removes each hook by its position in this list. The callbacks
    // capture this object, so they must not outlive it.
    hooks_ = {stick->onHoldStart.Add([this] {
                  ResizeTargetingBackground();
                  FadeToTargetingMode();
              }),
              stick->onHoldFinish.Add([this] {
                  FadeToNormalMode();
                  PlayAlert("HiddenIdle");
              }),
              stick->onHoldCanceled.Add([this] {
                  FadeToNormalMode();
                  PlayAlert("HiddenIdle");
              }),
              stick->onEnteredCancelZone.Add([this] { PlayAlert("Show"); }),
              stick->onExitedCancelZone.Add([this] { PlayAlert("Hide"); })};
}

void GameJoystickUX::OnDestroy() {
    Joystick* stick = joystick.Get();
    // The list is empty if Start never ran or found no joystick, and then there is nothing to
    // remove.
    if (stick == nullptr || hooks_.size() != 5) return;
    stick->onHoldStart.Remove(hooks_[0]);
    stick->onHoldFinish.Remove(hooks_[1]);
    stick->onHoldCanceled.Remove(hooks_[2]);
    stick->onEnteredCancelZone.Remove(hooks_[3]);
    stick->onExitedCancelZone.Remove(hooks_[4]);
    hooks_.clear();
}

void GameJoystickUX::OnEnable() { FadeToNormalMode(); }

void GameJoystickUX::PlayAlert(std::string_view state) {
    if (engine::Animator* alert = cancelAlert.Get()) alert->Play(state);
}

void GameJoystickUX::Fade(const std::vector<engine::Ref<engine::Image>>& images, float alpha, float duration) {
    for (const auto& image : images) {
        if (image) {
            // Empty image references are skipped, and a tween is stored only if one was returned,
            // so that KillAll can stop it later.
            if (auto tween = ImageFade::To(*image, alpha, duration)) fades_.push_back(std::move(tween));
        }
    }
}

void GameJoystickUX::FadeToNormalMode() {
    // Stops fades still under way, which would otherwise go on changing the same images towards
    // the other mode.
    ImageFade::KillAll(fades_);
    // A duration of 0 here, against the tenth of a second used on the way into targeting mode.
    Fade(normalModeImgs, 1.0f, 0.0f);
    Fade(targetingModeImgs, 0.0f, 0.0f);
}

void GameJoystickUX::FadeToTargetingMode() {
    ImageFade::KillAll(fades_);
    Fade(normalModeImgs, 0.0f, kTargetingFadeSeconds);
    Fade(targetingModeImgs, 1.0f, kTargetingFadeSeconds);
}

void GameJoystickUX::ResizeTargetingBackground() {
    // Only one routine may write the background's size, so a hold that starts during an earlier
    // resize replaces it.
    StopRoutine(resize_);
    resize_ = StartRoutine(ResizeRoutine());
}

engine::Routine GameJoystickUX::ResizeRoutine() {
    float counter = 0.0f;
    while (counter <= resizeTweenDuration) {
        // A duration of 0 would divide by zero, so the curve is read at its end. The loop
        // condition still lets that single pass through.
        float eased = resizeEase.Evaluate(resizeTweenDuration > 0.0f ? counter / resizeTweenDuration : 1.0f);
        if (background) {
            // Blends the two sizes: from 200 to 400, an eased value of 0.5 gives 300.
            background->sizeDelta = backgroundDefaultSizeDelta_ + (backgroundScaledSizeDelta_ - backgroundDefaultSizeDelta_) * eased;
        }
        co_await engine::NextFrame{};
        // Unscaled time keeps the resize at normal speed when the game's time scale is lowered.
        counter += engine::Time::unscaledDeltaTime();
    }
}

void GameJoystickUX::Update() {
    if (!glowRect || !joystick) return;
    // Direction() is virtual, so with a GameJoystick the glow uses the direction already turned by
    // the yaw.
    glowRect->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, GlowAngle(joystick->Direction())));
}

void GameJoystickUX::Reflect(engine::Fields<GameJoystickUX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("joystick", &GameJoystickUX::joystick);
    fields.Field("background", &GameJoystickUX::background);
    fields.Field("handle", &GameJoystickUX::handle);
    fields.Field("resizeTweenDuration", &GameJoystickUX::resizeTweenDuration);
    fields.Field("resizeEase", &GameJoystickUX::resizeEase);
    fields.Field("glowRect", &GameJoystickUX::glowRect);
    fields.Field("normalModeImgs", &GameJoystickUX::normalModeImgs);
    fields.Field("targetingModeImgs", &GameJoystickUX::targetingModeImgs);
    fields.Field("cancelAlert", &GameJoystickUX::cancelAlert);
}

}  // namespace gloam
