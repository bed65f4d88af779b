/*
 * Builds the tween routines for alpha, scale, anchored position, whole rectangles and shakes. The
 * style overloads roll their times and the UDT and SDT forms fix the clock; both then call the
 * overload that takes explicit numbers. Value tweens wrap their target and end values in a
 * function of one interpolation factor and leave waiting, frame stepping, easing and the callback
 * to Animate. The shake has a routine of its own, because it needs a base pose and fresh random
 * offsets. One `unscaled` flag picks the clock for both waits and for the frame counter.
 */
#include "game/foundation/Tween.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/ShakeCSS.h"

namespace gloam {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Read anew after each frame wait. It must follow the same flag as the waits, or the delays and
// the animation of one tween would run on different clocks.
float FrameTime(bool unscaled) { return unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

// Progress through the animated part; a zero duration has no in-between, so its one frame shows the end.
float Progress(float counter, float duration) { return duration > 0.0f ? counter / duration : 1.0f; }

// Reversal comes before easing, so a reversed run retraces the forward one: at progress 0.25 it
// evaluates the curve at 0.75, just as the forward run does at progress 0.75. Without a curve the
// tween is linear.
float Eased(float progress, bool reverse, const Tween::Ease& ease) {
    float t = Tween::WrapT(progress, reverse);
    return ease ? ease->Evaluate(t) : t;
}

}  // namespace

// Evaluates a quadratic curve by repeated interpolation: one point on each leg, then one between
// those two. With x values 0, 10, 0 and t = 0.5 the legs give 5 and 5, so the result is 5. The
// curve starts at p0 and ends at p2; p1 only pulls it.
Vector3 Tween::GetSimpleBezierPoint3(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    Vector3 a = Vector3::LerpUnclamped(p0, p1, t);
    Vector3 b = Vector3::LerpUnclamped(p1, p2, t);
    return Vector3::LerpUnclamped(a, b, t);
}

// Reduces four points to three at the same `t` and leaves the rest to the quadratic form. With x
// values 0, 0, 10, 10 and t = 0.5 the first pass gives 0, 5, 10, the next 2.5 and 7.5, and the
// result is 5.
Vector3 Tween::GetSimpleBezierPoint4(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return GetSimpleBezierPoint3(Vector3::LerpUnclamped(p0, p1, t), Vector3::LerpUnclamped(p1, p2, t),
                                 Vector3::LerpUnclamped(p2, p3, t), t);
}

// Each amount is taken once, in its own statement, which fixes the order of the rolls; as
// arguments of one function call their order would be unspecified. Callers must reuse the returned
// Timing, since asking the style again may give other numbers.
Tween::Timing Tween::Roll(EaseCSS& css) {
    Timing timing{};
    timing.duration = css.duration.amount();
    timing.delay = css.delay.amount();
    timing.delayBeforeAnimation = css.delayBeforeAnimation.amount();
    timing.unscaled = css.useUnscaledDeltaTime;
    return timing;
}

// Everything is taken by value because the coroutine outlives the call that made it; a reference
// parameter could dangle by the time the routine resumes. With delay 1, delay before animation 2
// and duration 3, the target is untouched for 1 second, holds its start value until 3, and
// animates until about 6.
engine::Routine Tween::Animate(std::function<void(float)> apply, Timing timing, Ease ease, bool reverse,
                               OnDone onDone) {
    // A delay of zero or less is skipped without suspending, so with no delays the start value and
    // the first animated value are both applied in the routine's first step.
    if (timing.delay > 0.0f) {
        if (timing.unscaled) {
            co_await engine::WaitForSecondsRealtime{timing.delay};
        } else {
            co_await engine::WaitForSeconds{timing.delay};
        }
    }
    // The start value is set from the raw factor, not through the curve, so the target holds
    // exactly `from` (or `to` when reversed) during the second wait even if the curve does not
    // begin at 0.
    apply(WrapT(0.0f, reverse));
    if (timing.delayBeforeAnimation > 0.0f) {
        if (timing.unscaled) {
            co_await engine::WaitForSecondsRealtime{timing.delayBeforeAnimation};
        } else {
            co_await engine::WaitForSeconds{timing.delayBeforeAnimation};
        }
    }
    // The first pass uses counter 0 before any time is added. With duration 1 and frames of 0.4
    // the passes show progress 0, 0.4 and 0.8, and 1.2 ends the loop. A zero duration still gets
    // one pass, a negative one gets none, and while the frame time is 0 the loop keeps repeating
    // the same value.
    for (float counter = 0.0f; counter <= timing.duration; counter += FrameTime(timing.unscaled)) {
        apply(Eased(Progress(counter, timing.duration), reverse, ease));
        co_await engine::NextFrame{};
    }
    // Frames seldom land exactly on the duration, so the last pass usually falls short of the end.
    // This sets the exact end factor, 1 or 0 when reversed, again without the curve.
    apply(WrapT(1.0f, reverse));
    // Runs after the end value is in place, so the callback sees the finished state. An empty
    // callback is allowed; calling an empty std::function would throw.
    if (onDone) onDone();
}

// Unlike Animate, it writes nothing to the transform before its first shaken frame. The eased
// factor scales the amplitude: with no curve a forward shake grows from nothing to full strength,
// and a reversed one fades out.
engine::Routine Tween::ShakeRoutine(Ref<engine::Transform> transform, ShakeSettings settings, Timing timing, Ease ease,
                                    bool reverse, OnDone onDone) {
    if (timing.delay > 0.0f) {
        if (timing.unscaled) {
            co_await engine::WaitForSecondsRealtime{timing.delay};
        } else {
            co_await engine::WaitForSeconds{timing.delay};
        }
    }
    // The base pose is captured after the first delay but before the second, so movement during
    // the first is kept, while movement of a shaken property during the second is overwritten.
    // With the local flag off, the shake centres on zero position, zero angles and unit scale, and
    // also ends there.
    const bool local = settings.useLocalTransformValues;
    const Vector3 basePosition = local ? transform->localPosition() : Vector3::zero();
    const Vector3 baseAngles = local ? transform->localEulerAngles() : Vector3::zero();
    const Vector3 baseScale = local ? transform->localScale() : Vector3::one();
    int frameCount = 0;
    if (timing.delayBeforeAnimation > 0.0f) {
        if (timing.unscaled) {
            co_await engine::WaitForSecondsRealtime{timing.delayBeforeAnimation};
        } else {
            co_await engine::WaitForSeconds{timing.delayBeforeAnimation};
        }
    }
    float counter = 0.0f;
    while (counter <= timing.duration) {
        // With frameModuo 3, passes 1 and 2 leave the pose alone and pass 3 shakes it, then the
        // pattern repeats; at 1 or less every pass shakes. The test for more than 1 comes first
        // and also keeps a zero from reaching the modulo. The counter stands still on skipped
        // passes.
        if (settings.frameModuo > 1 && ++frameCount % settings.frameModuo != 0) {
            co_await engine::NextFrame{};
            continue;
        }
        float t = Eased(Progress(counter, timing.duration), reverse, ease);
        const Vector3 m = settings.magnitude;
        // One offset is drawn per shaken pass and shared by all the selected properties, so a
        // combined shake moves them in step. A magnitude of 2 on x with t = 0.5 gives an x offset
        // between -1 and 1.
        Vector3 r(engine::Random::Range(-m.x, m.x), engine::Random::Range(-m.y, m.y), engine::Random::Range(-m.z, m.z));
        // Offsets are added to the captured base, not to the current pose, so they do not pile up
        // from pass to pass. Properties whose flag is not set are left to other code.
        if (Has(settings.type, ShakeType::SCALE)) transform->SetLocalScale(baseScale + r * t);
        if (Has(settings.type, ShakeType::POS)) transform->SetLocalPosition(basePosition + r * t);
        // For rotation the magnitude is a fraction of a full turn: 0.1 at t = 1 gives up to 36
        // degrees either way on that axis.
        if (Has(settings.type, ShakeType::ROT)) transform->SetLocalRotation(Quaternion::Euler(baseAngles + r * (360.0f * t)));
        co_await engine::NextFrame{};
        // Time is added after the wait, so the counter grows by the length of the frame that is
        // about to be shown.
        counter += FrameTime(timing.unscaled);
    }
    // Removes the last random offset. The same flags are tested as in the loop, so a property that
    // was not shaken is not reset to the old base either.
    if (Has(settings.type, ShakeType::SCALE)) transform->SetLocalScale(baseScale);
    if (Has(settings.type, ShakeType::POS)) transform->SetLocalPosition(basePosition);
    if (Has(settings.type, ShakeType::ROT)) transform->SetLocalRotation(Quaternion::Euler(baseAngles));
    if (onDone) onDone();
}

// Alpha.

engine::Routine Tween::CanvasGroupAlpha(Ref<engine::CanvasGroup> target, float from, float to, EaseCSS& css,
                                        bool reverse, OnDone onDone) {
    // The times are rolled here, when the tween is built, not when its routine starts, so later
    // changes to the style's times do not reach it.
    Timing timing = Roll(css);
    return CanvasGroupAlpha(target, from, to, timing.duration, timing.delay, timing.delayBeforeAnimation,
                            timing.unscaled, css.curve, reverse, std::move(onDone));
}

engine::Routine Tween::CanvasGroupAlpha(Ref<engine::CanvasGroup> target, float from, float to, float duration,
                                        float delay, float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease,
                                        bool reverse, OnDone onDone) {
    // The factor is unclamped so that a curve may overshoot: from 0 to 10, a factor of 1.1 gives
    // 11. The braces fill Timing by position, and its first three members are all floats, so
    // reordering them there would swap times without a compile error.
    return Animate([target, from, to](float t) { target->SetAlpha(engine::Mathf::LerpUnclamped(from, to, t)); },
                   {duration, delay, delayBeforeAnimation, useUnscaledDeltaTime}, std::move(ease), reverse,
                   std::move(onDone));
}

engine::Routine Tween::CanvasGroupAlphaUDT(Ref<engine::CanvasGroup> target, float from, float to, float duration,
                                           float delay, float delayBeforeAnimation, Ease ease, bool reverse,
                                           OnDone onDone) {
    return CanvasGroupAlpha(target, from, to, duration, delay, delayBeforeAnimation, true, std::move(ease), reverse,
                            std::move(onDone));
}

engine::Routine Tween::CanvasGroupAlphaSDT(Ref<engine::CanvasGroup> target, float from, float to, float duration,
                                           float delay, float delayBeforeAnimation, Ease ease, bool reverse,
                                           OnDone onDone) {
    return CanvasGroupAlpha(target, from, to, duration, delay, delayBeforeAnimation, false, std::move(ease), reverse,
                            std::move(onDone));
}

// Scale.

engine::Routine Tween::TransformScale(Ref<engine::Transform> target, Vector3 from, Vector3 to, EaseCSS& css,
                                      bool reverse, OnDone onDone) {
    Timing timing = Roll(css);
    return TransformScale(target, from, to, timing.duration, timing.delay, timing.delayBeforeAnimation,
                          timing.unscaled, css.curve, reverse, std::move(onDone));
}

engine::Routine Tween::TransformScale(Ref<engine::Transform> target, Vector3 from, Vector3 to, float duration,
                                      float delay, float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease,
                                      bool reverse, OnDone onDone) {
    // The captured ends are fixed values, so moving or scaling other objects during the run does
    // not alter the path.
    return Animate([target, from, to](float t) { target->SetLocalScale(Vector3::LerpUnclamped(from, to, t)); },
                   {duration, delay, delayBeforeAnimation, useUnscaledDeltaTime}, std::move(ease), reverse,
                   std::move(onDone));
}

engine::Routine Tween::TransformScaleUDT(Ref<engine::Transform> target, Vector3 from, Vector3 to, float duration,
                                         float delay, float delayBeforeAnimation, Ease ease, bool reverse,
                                         OnDone onDone) {
    return TransformScale(target, from, to, duration, delay, delayBeforeAnimation, true, std::move(ease), reverse,
                          std::move(onDone));
}

engine::Routine Tween::TransformScaleSDT(Ref<engine::Transform> target, Vector3 from, Vector3 to, float duration,
                                         float delay, float delayBeforeAnimation, Ease ease, bool reverse,
                                         OnDone onDone) {
    return TransformScale(target, from, to, duration, delay, delayBeforeAnimation, false, std::move(ease), reverse,
                          std::move(onDone));
}

// Anchored position.

engine::Routine Tween::RectTransformAnchoredPosition(Ref<engine::RectTransform> target, Vector2 from, Vector2 to,
                                                     EaseCSS& css, bool reverse, OnDone onDone) {
    Timing timing = Roll(css);
    return RectTransformAnchoredPosition(target, from, to, timing.duration, timing.delay, timing.delayBeforeAnimation,
                                         timing.unscaled, css.curve, reverse, std::move(onDone));
}

engine::Routine Tween::RectTransformAnchoredPosition(Ref<engine::RectTransform> target, Vector2 from, Vector2 to,
                                                     float duration, float delay, float delayBeforeAnimation,
                                                     bool useUnscaledDeltaTime, Ease ease, bool reverse,
                                                     OnDone onDone) {
    // Both ends are anchored positions, so they are relative to the target's own anchors rather
    // than to the world.
    return Animate([target, from, to](float t) { target->anchoredPosition = Vector2::LerpUnclamped(from, to, t); },
                   {duration, delay, delayBeforeAnimation, useUnscaledDeltaTime}, std::move(ease), reverse,
                   std::move(onDone));
}

engine::Routine Tween::RectTransformAnchoredPositionUDT(Ref<engine::RectTransform> target, Vector2 from, Vector2 to,
                                                        float duration, float delay, float delayBeforeAnimation,
                                                        Ease ease, bool reverse, OnDone onDone) {
    return RectTransformAnchoredPosition(target, from, to, duration, delay, delayBeforeAnimation, true, std::move(ease),
                                         reverse, std::move(onDone));
}

engine::Routine Tween::RectTransformAnchoredPositionSDT(Ref<engine::RectTransform> target, Vector2 from, Vector2 to,
                                                        float duration, float delay, float delayBeforeAnimation,
                                                        Ease ease, bool reverse, OnDone onDone) {
    return RectTransformAnchoredPosition(target, from, to, duration, delay, delayBeforeAnimation, false,
                                         std::move(ease), reverse, std::move(onDone));
}

// Rectangle.

namespace {

// Makes the step function for RectTransformation. It captures references and looks up both ends on
// each call, which is how moving ends are followed. Animate makes no calls during its waits, so
// the target stays put during the delay before animation even if `from` moves. `target` should not
// double as `from` or `to`: each step would then start from the previous step's result.
std::function<void(float)> RectStep(engine::Ref<engine::RectTransform> target, engine::Ref<engine::RectTransform> from,
                                    engine::Ref<engine::RectTransform> to) {
    return [target, from, to](float t) {
        engine::RectTransform& moved = *target;
        const engine::RectTransform& a = *from;
        const engine::RectTransform& b = *to;
        moved.anchoredPosition = Vector2::LerpUnclamped(a.anchoredPosition, b.anchoredPosition, t);
        moved.transform().SetLocalScale(
            Vector3::LerpUnclamped(a.transform().localScale(), b.transform().localScale(), t));
        // World rotation lets the ends sit under differently rotated parents, whereas the scale
        // above is local and ignores the parents' scale. Size, pivot and anchors are not changed.
        moved.transform().SetRotation(Quaternion::SlerpUnclamped(a.transform().rotation(), b.transform().rotation(), t));
    };
}

}  // namespace

engine::Routine Tween::RectTransformation(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                          Ref<engine::RectTransform> to, EaseCSS& css, bool reverse, OnDone onDone) {
    Timing timing = Roll(css);
    return RectTransformation(target, from, to, timing.duration, timing.delay, timing.delayBeforeAnimation,
                              timing.unscaled, css.curve, reverse, std::move(onDone));
}

engine::Routine Tween::RectTransformation(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                          Ref<engine::RectTransform> to, float duration, float delay,
                                          float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease,
                                          bool reverse, OnDone onDone) {
    return Animate(RectStep(target, from, to), {duration, delay, delayBeforeAnimation, useUnscaledDeltaTime},
                   std::move(ease), reverse, std::move(onDone));
}

engine::Routine Tween::RectTransformationUDT(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                             Ref<engine::RectTransform> to, float duration, float delay,
                                             float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone) {
    return RectTransformation(target, from, to, duration, delay, delayBeforeAnimation, true, std::move(ease), reverse,
                              std::move(onDone));
}

engine::Routine Tween::RectTransformationSDT(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                             Ref<engine::RectTransform> to, float duration, float delay,
                                             float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone) {
    return RectTransformation(target, from, to, duration, delay, delayBeforeAnimation, false, std::move(ease), reverse,
                              std::move(onDone));
}

// Shake.

engine::Routine Tween::Shake(Ref<engine::Transform> transform, ShakeCSS& css, bool reverse, OnDone onDone) {
    // Roll accepts the shake style as an EaseCSS; the shake's own settings are read from it just
    // below, also at build time.
    Timing timing = Roll(css);
    return Shake(transform, css.magnitude, css.type, css.useLocalTransformValues, css.frameModuo, timing.duration,
                 timing.delay, timing.delayBeforeAnimation, timing.unscaled, css.curve, reverse, std::move(onDone));
}

engine::Routine Tween::Shake(Ref<engine::Transform> transform, Vector3 magnitude, ShakeType shakeType,
                             bool useLocalTransformValues, int frameModuo, float duration, float delay,
                             float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease, bool reverse,
                             OnDone onDone) {
    // Both brace lists are matched to ShakeSettings and Timing by position, so their order must
    // follow the member order in those structs.
    return ShakeRoutine(transform, {magnitude, shakeType, useLocalTransformValues, frameModuo},
                        {duration, delay, delayBeforeAnimation, useUnscaledDeltaTime}, std::move(ease), reverse,
                        std::move(onDone));
}

engine::Routine Tween::ShakeUDT(Ref<engine::Transform> transform, Vector3 magnitude, ShakeType shakeType,
                                bool useLocalTransformValues, int frameModuo, float duration, float delay,
                                float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone) {
    return Shake(transform, magnitude, shakeType, useLocalTransformValues, frameModuo, duration, delay,
                 delayBeforeAnimation, true, std::move(ease), reverse, std::move(onDone));
}

engine::Routine Tween::ShakeSDT(Ref<engine::Transform> transform, Vector3 magnitude, ShakeType shakeType,
                                bool useLocalTransformValues, int frameModuo, float duration, float delay,
                                float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone) {
    return Shake(transform, magnitude, shakeType, useLocalTransformValues, frameModuo, duration, delay,
                 delayBeforeAnimation, false, std::move(ease), reverse, std::move(onDone));
}

}  // namespace gloam
