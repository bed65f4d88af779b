/*
 * Drives a disc's tint, spin rate and texture scroll through two coroutines, one for appearing and
 * one for leaving. Awake records the authored rate, scroll speed and tint, and both routines take
 * their targets from those records, not from what an earlier run left behind. Show and Hide pass
 * their routine to the shared CoroutineRunner through Replace, so one at a time writes to the
 * disc. Since the runner hosts them, each routine holds a Ref to the disc and tests it after a
 * wait before touching the disc again.
 */
#include "game/effects/BladestormDiscVFX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/VisualRandom.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {
namespace {

// A style's delay and duration, rolled once for the run of a show or hide; none gives no delay and no time.
struct Timing {
    float delay = 0.0f;
    float duration = 0.0f;
    const engine::AnimationCurve* curve = nullptr;
};

// A style's random amounts are a look's draws, kept apart from the game's.
Timing Roll(EaseCSS* css) {
    if (css == nullptr) return {};
    engine::VisualRandom::Scope looks;
    const float delay = css->delay.amount();
    return {delay, css->duration.amount(), &css->curve};
}

// Without a curve, progress passes straight through, so a quarter of the time is a quarter of the
// way.
float Eased(const Timing& timing, float progress) { return timing.curve != nullptr ? timing.curve->Evaluate(progress) : progress; }

}  // namespace

void BladestormDiscVFX::Awake() {
    if (!selfTransform) selfTransform = &transform();
    if (engine::AutoRotator* spin = rotator.Get()) defaultTorque_ = spin->degreesPerSecond;
    if (UVAnimator* scroll = uvAnimator.Get()) defaultUVSpeed_ = scroll->speed;
    engine::Renderer* disc = discRenderer.Get();
    // With no renderer or no material the tint stays at the white set in the header.
    if (engine::Material* material = disc != nullptr ? disc->material() : nullptr) defaultColor_ = material->GetColor(SHADER_COLOR_PROP);
}

void BladestormDiscVFX::SetColor(engine::Color color) {
    engine::Renderer* disc = discRenderer.Get();
    if (engine::Material* material = disc != nullptr ? disc->material() : nullptr) material->SetColor(SHADER_COLOR_PROP, color);
}

void BladestormDiscVFX::SetRate(engine::Vector3 rate) {
    if (engine::AutoRotator* spin = rotator.Get()) spin->degreesPerSecond = rate;
}

void BladestormDiscVFX::SetUVSpeed(engine::Vector2 speed) {
    if (UVAnimator* scroll = uvAnimator.Get()) scroll->speed = speed;
}

void BladestormDiscVFX::Replace(engine::Routine routine) {
    CoroutineRunner& host = *CoroutineRunner::Instance();
    // The earlier routine is stopped before the new one starts, or both would write the colour,
    // rate and scroll in the same frame.
    host.StopCoroutineHandle(running_);
    running_ = host.StartRoutine(std::move(routine));
}

void BladestormDiscVFX::Show() {
    // A finished hide leaves the object inactive with its spin and scroll wound down, so all three
    // are put back at once here; only the tint is faded in.
    gameObject().SetActive(true);
    SetRate(defaultTorque_);
    SetUVSpeed(defaultUVSpeed_);
    Replace(ShowRoutine(Self(this)));
}

void BladestormDiscVFX::Hide() { Replace(HideRoutine(Self(this))); }

engine::Routine BladestormDiscVFX::ShowRoutine(Self self) {
    const engine::Color full = self->defaultColor_;
    // Only alpha differs between the two colours, so the fade changes opacity and not hue. The
    // clear one is set before the delay, which keeps the disc from showing at full tint while it
    // waits.
    engine::Color clear = full;
    clear.a = 0.0f;
    self->SetColor(clear);
    const Timing timing = Roll(self->showCSS.get());
    co_await engine::WaitForSeconds{timing.delay};
    float shown = 0.0f;
    float k = 0.0f;
    // The first pass draws at k = 0. With a duration of 0.5 and a frame of 0.1 seconds the next
    // has progress 0.2. A duration of 0 skips the loop, and so the division.
    while (self && shown < timing.duration) {
        self->SetColor(engine::Color::LerpUnclamped(clear, full, k));
        co_await engine::NextFrame{};
        shown += engine::Time::deltaTime();
        k = Eased(timing, shown / timing.duration);
    }
    // Lands on the exact authored tint, whatever the curve gave on the last frame.
    if (self) self->SetColor(full);
}

engine::Routine BladestormDiscVFX::HideRoutine(Self self) {
    const engine::Color full = self->defaultColor_;
    engine::Color clear = full;
    clear.a = 0.0f;
    // A hide that interrupts a show starts from the full tint, not from the alpha the show had
    // reached.
    self->SetColor(full);
    const engine::AutoRotator* spin = self->rotator.Get();
    const UVAnimator* scroll = self->uvAnimator.Get();
    // The wind-down starts from the current rate but aims at a share of the authored one: 360
    // degrees per second ends at 3.6, while the scroll ends at a tenth.
    const engine::Vector3 rateFrom = spin != nullptr ? spin->degreesPerSecond : self->defaultTorque_;
    const engine::Vector3 rateTo = self->defaultTorque_ * 0.01f;
    const engine::Vector2 speedFrom = scroll != nullptr ? scroll->speed : self->defaultUVSpeed_;
    const engine::Vector2 speedTo = self->defaultUVSpeed_ * 0.1f;
    const Timing timing = Roll(self->hideCSS.get());
    co_await engine::WaitForSeconds{timing.delay};
    float hidden = 0.0f;
    float k = 0.0f;
    while (self && hidden < timing.duration) {
        self->SetRate(engine::Vector3::LerpUnclamped(rateFrom, rateTo, k));
        // The spin may follow a curve beyond its ends, but the scroll's share is held to 0 to 1.
        self->SetUVSpeed(engine::Vector2::Lerp(speedFrom, speedTo, engine::Mathf::Clamp01(k)));
        // The fade keeps to time; only the wind-down follows the style's curve.
        self->SetColor(engine::Color::Lerp(full, clear, hidden / timing.duration));
        co_await engine::NextFrame{};
        hidden += engine::Time::deltaTime();
        k = Eased(timing, hidden / timing.duration);
    }
    if (!self) co_return;
    self->SetRate(rateTo);
    self->SetUVSpeed(speedTo);
    self->SetColor(clear);
    // Switched off last, once the end values are in place; Show is what turns it on again.
    self->gameObject().SetActive(false);
}

void BladestormDiscVFX::Reflect(engine::Fields<BladestormDiscVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfTransform", &BladestormDiscVFX::selfTransform);
    fields.Field("rotator", &BladestormDiscVFX::rotator);
    fields.Field("uvAnimator", &BladestormDiscVFX::uvAnimator);
    fields.Field("discRenderer", &BladestormDiscVFX::discRenderer);
    fields.Field("showCSS", &BladestormDiscVFX::showCSS);
    fields.Field("hideCSS", &BladestormDiscVFX::hideCSS);
}

}  // namespace gloam
