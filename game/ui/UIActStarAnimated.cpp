/*
 * Explode and FlyToward start their animations on the shared CoroutineRunner and return at once.
 * The burst scales starTransform while the particle systems play; the flight shakes the star,
 * moves it along a quadratic curve to the target and then calls the caller's callback. The runner
 * is separate from the star, so Flight looks the star up again after every wait and ends quietly
 * if it is gone.
 */
#include "game/ui/UIActStarAnimated.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

engine::Vector3 Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
    float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

}  // namespace

void UIActStarAnimated::Explode() {
    if (ShinyElement* shine = shinyStar.Get()) shine->Shine();
    // Without explodeCSS the star keeps its current scale; with it the scale runs from zero to
    // one.
    if (starTransform && explodeCSS != nullptr) {
        CoroutineRunner::Instance()->StartRoutine(Tween::TransformScale(engine::Ref<engine::Transform>(&starTransform->transform()),
                                                                        engine::Vector3::zero(), engine::Vector3::one(),
                                                                        *explodeCSS, false));
    }
    for (const auto& explosion : explosions) {
        if (engine::ParticleSystem* particles = explosion.Get()) particles->Play();
    }
}

void UIActStarAnimated::FlyToward(engine::Ref<engine::Transform> target, std::function<void()> onDone) {
    CoroutineRunner::Instance()->StartRoutine(Flight(engine::Ref<UIActStarAnimated>(this), target, std::move(onDone)));
}

engine::Routine UIActStarAnimated::Flight(engine::Ref<UIActStarAnimated> self, engine::Ref<engine::Transform> target,
                                          std::function<void()> onDone) {
    UIActStarAnimated* star = self.Get();
    if (star == nullptr) co_return;
    if (engine::ParticleSystem* trail = star->trailStars.Get()) trail->Play();
    if (star->shakeCSS != nullptr) {
        CoroutineRunner::Instance()->StartRoutine(
            Tween::Shake(engine::Ref<engine::Transform>(&star->transform()), *star->shakeCSS, false));
        co_await engine::WaitForSeconds{star->shakeCSS->duration.amount()};
    }
    if ((star = self.Get()) == nullptr || !target) co_return;
    engine::Transform& moving = star->transform();
    engine::Vector3 scale = moving.localScale();
    engine::Quaternion rotation = moving.rotation();
    engine::Vector3 p0 = moving.position();
    // The end point is fixed here, so a target that moves later does not bend the path, although
    // its scale and rotation are read again each frame.
    engine::Vector3 p2 = target->position();
    // Keeps the star at its own depth, so the path stays in its plane.
    p2.z = p0.z;
    engine::Vector3 direction = (p2 - p0).normalized();
    engine::Vector3 side = engine::Vector3::Cross(direction, engine::Vector3::forward()).normalized();
    // The control point lies one unit to either side of the midpoint. From (0, 0) to (4, 0) it is
    // (2, 1) or (2, -1), and at t = 0.5 the curve passes (2, 0.5) or (2, -0.5).
    engine::Vector3 p1 = (p0 + p2) * 0.5f + side * UtilityFunctions::RandomSign();
    float d = star->bezierCSS != nullptr ? star->bezierCSS->duration.amount() : 0.0f;
    for (float counter = 0.0f; counter <= d; counter += engine::Time::deltaTime()) {
        if ((star = self.Get()) == nullptr || !target) co_return;
        float r = counter / d;
        float t = star->bezierCSS->curve.Evaluate(r);
        star->transform().SetPosition(Bezier(p0, p1, p2, t));
        star->transform().SetLocalScale(engine::Vector3::Lerp(scale, target->localScale(), std::clamp(r, 0.0f, 1.0f)));
        star->transform().SetLocalRotation(engine::Quaternion::Slerp(rotation, target->rotation(), r));
        co_await engine::NextFrame{};
    }
    if ((star = self.Get()) == nullptr) co_return;
    // Frame steps seldom land exactly on d: with d = 0.5 and steps of 0.2 the last r is 0.8, so
    // the star is put on the end point here.
    star->transform().SetPosition(p2);
    if (engine::ParticleSystem* trail = star->trailStars.Get()) trail->Stop();
    if (onDone) onDone();
}

void UIActStarAnimated::Reflect(engine::Fields<UIActStarAnimated>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("shinyStar", &UIActStarAnimated::shinyStar);
    fields.Field("starTransform", &UIActStarAnimated::starTransform);
    fields.Field("explodeCSS", &UIActStarAnimated::explodeCSS);
    fields.Field("explosions", &UIActStarAnimated::explosions);
    fields.Field("shakeCSS", &UIActStarAnimated::shakeCSS);
    fields.Field("bezierCSS", &UIActStarAnimated::bezierCSS);
    fields.Field("trailStars", &UIActStarAnimated::trailStars);
}

}  // namespace gloam
