/*
 * Plays short scale and rotation effects on a transform. The Start functions hand a routine to the
 * shared CoroutineRunner; each frame it turns elapsed time into curve progress, multiplies the
 * offset by it and writes the result to the transform. Both end by restoring the neutral pose, and
 * both stop quietly when the target is gone.
 */
#include "game/ui/ButtonTweens.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {
namespace {

// The curve's value at `elapsed` of `duration`; linear for a style without a curve.
float Progress(const EaseCSS& css, float elapsed, float duration) {
    // A zero duration counts as finished, which avoids dividing by zero: the full offset shows for
    // a frame before the pose snaps back.
    float e = duration > 0.0f ? elapsed / duration : 1.0f;
    return css.curve.length() > 0 ? css.curve.Evaluate(e) : e;
}

float FrameTime(bool unscaled) { return unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

}  // namespace

void ButtonTweens::StartScale(engine::Transform& target, std::shared_ptr<EaseCSS> css, engine::Vector3 offset,
                              bool unscaled) {
    // Without a style there is no duration or curve, so nothing starts.
    if (!css) return;
    CoroutineRunner::Instance()->StartRoutine(Scale(engine::Ref<engine::Transform>(target), std::move(css), offset, unscaled));
}

void ButtonTweens::StartRotation(engine::Transform& target, std::shared_ptr<EaseCSS> css, engine::Vector3 offset,
                                 bool unscaled) {
    if (!css) return;
    CoroutineRunner::Instance()->StartRoutine(
        Rotation(engine::Ref<engine::Transform>(target), std::move(css), offset, unscaled));
}

// The style is taken by value, so the routine shares ownership and can read it across frames after
// the caller has let go.
engine::Routine ButtonTweens::Scale(engine::Ref<engine::Transform> target, std::shared_ptr<EaseCSS> css,
                                    engine::Vector3 offset, bool unscaled) {
    // The base is one, not the target's current scale, so a target with another scale ends at one
    // as well.
    const engine::Vector3 start = engine::Vector3::one();
    const float duration = css->duration.amount();
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        engine::Transform* live = target.Get();
        if (live == nullptr) co_return;
        // With offset 0.1, duration 0.2 and no curve, elapsed 0.1 gives progress 0.5 and a scale
        // of 1.05.
        live->SetLocalScale(start + offset * Progress(*css, elapsed, duration));
        co_await engine::NextFrame{};
        elapsed += FrameTime(unscaled);
    }
    if (engine::Transform* live = target.Get()) live->SetLocalScale(start);
}

engine::Routine ButtonTweens::Rotation(engine::Ref<engine::Transform> target, std::shared_ptr<EaseCSS> css,
                                       engine::Vector3 offset, bool unscaled) {
    if (engine::Transform* live = target.Get()) live->SetLocalRotation(engine::Quaternion::identity());
    const float duration = css->duration.amount();
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        // Looked up anew after each wait, because the target may have been destroyed in between.
        engine::Transform* live = target.Get();
        if (live == nullptr) co_return;
        live->SetLocalRotation(engine::Quaternion::Euler(offset * Progress(*css, elapsed, duration)));
        co_await engine::NextFrame{};
        elapsed += FrameTime(unscaled);
    }
    if (engine::Transform* live = target.Get()) live->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace gloam
