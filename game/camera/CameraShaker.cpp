/*
 * Plays a shake style on one transform as a routine on the shared host. Shake ends the running
 * shake, rolls the timing, copies the style's values and starts ShakeLens, which writes a fresh
 * random offset around a base pose until the duration has passed. Timing and offsets are both
 * drawn inside a VisualRandom scope, which keeps them apart from the game's own draws.
 */
#include "game/camera/CameraShaker.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/VisualRandom.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"

namespace gloam {
namespace {

using engine::Vector3;

struct LensShake {
    Vector3 magnitude;
    Tween::ShakeType type;
    bool useLocalTransformValues;
    int frameModuo;
    engine::AnimationCurve curve;
};

// The scope lasts until the return, so it covers all three draws. A magnitude of 0.2 on an axis
// gives a value between -0.2 and 0.2.
Vector3 Draw(Vector3 m) {
    engine::VisualRandom::Scope effects;
    return {engine::Random::Range(-m.x, m.x), engine::Random::Range(-m.y, m.y), engine::Random::Range(-m.z, m.z)};
}

// A tween shake whose draws come from the effects' source: only the drawing reads the lens, so the game's
// draws stay the same whether it shakes or not.
engine::Routine ShakeLens(engine::Ref<engine::Transform> lens, LensShake shake, Tween::Timing timing) {
    if (timing.delay > 0.0f) {
        if (timing.unscaled) {
            co_await engine::WaitForSecondsRealtime{timing.delay};
        } else {
            co_await engine::WaitForSeconds{timing.delay};
        }
    }
    const bool local = shake.useLocalTransformValues;
    // The base pose is read after the first delay but before the second, so moves made during the
    // second wait are not part of it. Without local values the base is zero position, zero angles
    // and unit scale.
    const Vector3 basePosition = local ? lens->localPosition() : Vector3::zero();
    const Vector3 baseAngles = local ? lens->localEulerAngles() : Vector3::zero();
    const Vector3 baseScale = local ? lens->localScale() : Vector3::one();
    if (timing.delayBeforeAnimation > 0.0f) {
        if (timing.unscaled) {
            co_await engine::WaitForSecondsRealtime{timing.delayBeforeAnimation};
        } else {
            co_await engine::WaitForSeconds{timing.delayBeforeAnimation};
        }
    }
    int frames = 0;
    for (float counter = 0.0f; counter <= timing.duration;) {
        // With a frameModuo of 3, two frames pass and the third draws. Skipped frames hold the
        // last offset and don't advance the counter.
        if (shake.frameModuo > 1 && ++frames % shake.frameModuo != 0) {
            co_await engine::NextFrame{};
            continue;
        }
        // A zero duration still gives one pass, with the curve read at its end instead of dividing
        // by zero.
        const float t = shake.curve.Evaluate(timing.duration > 0.0f ? counter / timing.duration : 1.0f);
        const Vector3 r = Draw(shake.magnitude);
        if (Tween::Has(shake.type, Tween::ShakeType::SCALE)) lens->SetLocalScale(baseScale + r * t);
        if (Tween::Has(shake.type, Tween::ShakeType::POS)) lens->SetLocalPosition(basePosition + r * t);
        // Rotation magnitudes are in full turns: a draw of 0.01 with the curve at 1 tilts by 3.6
        // degrees.
        if (Tween::Has(shake.type, Tween::ShakeType::ROT)) lens->SetLocalRotation(engine::Quaternion::Euler(baseAngles + r * (360.0f * t)));
        co_await engine::NextFrame{};
        counter += timing.unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    }
    // The last offset would otherwise stay on the transform. Only the channels this shake wrote
    // are put back.
    if (Tween::Has(shake.type, Tween::ShakeType::SCALE)) lens->SetLocalScale(baseScale);
    if (Tween::Has(shake.type, Tween::ShakeType::POS)) lens->SetLocalPosition(basePosition);
    if (Tween::Has(shake.type, Tween::ShakeType::ROT)) lens->SetLocalRotation(engine::Quaternion::Euler(baseAngles));
}

}  // namespace

// Takes the transform and its rest position now, unless an earlier call has already done so.
void CameraShaker::Start() { Target(); }

void CameraShaker::Shake(ShakeCSS* css) {
    // This returns before StopShake, so a rejected request leaves a running shake alone.
    if (css == nullptr || !engine::QualitySettings::VisualEffectsOn()) return;
    StopShake();
    Tween::Timing timing{};
    {
        engine::VisualRandom::Scope effects;
        timing = Tween::Roll(*css);
    }
    // The routine gets copies, so later changes to the style don't reach a shake already under
    // way.
    LensShake shake{css->magnitude, css->type, css->useLocalTransformValues, css->frameModuo, css->curve};
    shakeHandle_ = CoroutineRunner::Instance()->StartRoutine(ShakeLens(Target(), std::move(shake), timing));
}

void CameraShaker::Stop() {
    // The routine has to end before the position is reset, or its next frame would write an offset
    // again.
    StopShake();
    Target().SetLocalPosition(defaultLocalPosition);
}

// The transform is taken when first needed, so a shake asked for before the first frame has one too.
engine::Transform& CameraShaker::Target() {
    if (!selfTransform) {
        selfTransform = transform();
        defaultLocalPosition = transform().localPosition();
    }
    return *selfTransform;
}

void CameraShaker::StopShake() {
    if (!shakeHandle_.IsRunning()) return;
    CoroutineRunner::Instance()->StopCoroutineHandle(shakeHandle_);
    shakeHandle_ = {};
}

void CameraShaker::Reflect(engine::Fields<CameraShaker>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfTransform", &CameraShaker::selfTransform);
}

}  // namespace gloam
