/*
 * Move starts a routine that carries the boulder along its region's path until Stop cancels it or
 * the boulder, region or path disappears. Roll works with a distance along the path, advanced each
 * frame by the current speed, so speed modifiers take effect at once. SpinAxle is separate from
 * that movement, which lets a throw turn the boulder while no roll is running.
 */
#include "game/world/BoulderObstacle.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/world/BoulderRegion.h"

namespace gloam {

float BoulderObstacle::rotationSpeed() const {
    float radius = sphereCollider ? sphereCollider->radius() : 1.0f;
    if (radius <= 0.0f) return 0.0f;
    // Speed over radius is radians per second, and 57.29578 turns that into degrees: speed 5 with
    // radius 1 gives about 286 degrees per second, with radius 2 about 143.
    return movementSpeed.currentValue() / radius * 57.29578f;
}

void BoulderObstacle::SpinAxle(float seconds) {
    engine::Transform* axle = boulderAxle.Get();
    if (axle == nullptr) return;
    axle->SetLocalRotation(axle->localRotation() *
                           engine::Quaternion::AngleAxis(rotationSpeed() * seconds, engine::Vector3::right()));
}

void BoulderObstacle::Move() {
    if (!currentRegion || !currentRegion->path) return;
    // A roll already under way is ended first, or two routines would move the same boulder.
    Stop();
    rolling_ = CoroutineRunner::Instance()->StartRoutine(Roll(engine::Ref<BoulderObstacle>(*this)));
}

void BoulderObstacle::Stop() {
    if (engine::ParticleSystem* dust = movementParticles.Get()) dust->Stop();
    CoroutineRunner::Instance()->StopCoroutineHandle(rolling_);
    // An empty handle is what makes rolling() answer false.
    rolling_ = {};
}

engine::Routine BoulderObstacle::Roll(engine::Ref<BoulderObstacle> self) {
    BoulderObstacle* boulder = self.Get();
    if (boulder == nullptr || !boulder->currentRegion || !boulder->currentRegion->path) co_return;
    if (engine::ParticleSystem* dust = boulder->movementParticles.Get()) dust->Play();
    const engine::BezierPath& start = boulder->currentRegion->path->path();
    float time = start.GetClosestTimeOnPath(boulder->transform().position());
    float distance = start.GetClosestDistanceAlongPath(boulder->transform().position());
    // The boulder heads for the end farther from it in path time: at 0.3 it rolls forward, at 0.8
    // the direction is -1 and the distance shrinks.
    float direction = time <= 0.5f ? 1.0f : -1.0f;
    while (true) {
        co_await engine::NextFrame{};
        boulder = self.Get();
        // Checked anew after every wait, since any of the three may have gone in the meantime.
        if (boulder == nullptr || !boulder->currentRegion || !boulder->currentRegion->path) co_return;
        const engine::BezierPath& path = boulder->currentRegion->path->path();
        float frame = engine::Time::deltaTime();
        distance += boulder->movementSpeed.currentValue() * frame * direction;
        boulder->transform().SetPosition(path.GetPointAtDistance(distance));
        engine::Vector3 heading = path.GetDirectionAtDistance(distance) * direction;
        // A near-zero heading gives LookRotation no direction to face, so the old rotation is
        // kept.
        if (heading.sqrMagnitude() > 1e-8f) {
            // The turn is gradual: a rotationSmooth of 10 and a frame of 0.02 s cover a fifth of
            // the remaining angle.
            boulder->transform().SetRotation(engine::Quaternion::Slerp(boulder->transform().rotation(),
                                                                       engine::Quaternion::LookRotation(heading),
                                                                       boulder->currentRegion->rotationSmooth * frame));
        }
        boulder->SpinAxle(frame);
    }
}

void BoulderObstacle::Reflect(engine::Fields<BoulderObstacle>& fields) {
    fields.Base<SingleDamageObstacle>();
    fields.Field("animator", &BoulderObstacle::animator);
    fields.Field("sphereCollider", &BoulderObstacle::sphereCollider);
    fields.Field("movementSpeed", &BoulderObstacle::movementSpeed);
    fields.Field("boulderAxle", &BoulderObstacle::boulderAxle);
    fields.Field("movementParticles", &BoulderObstacle::movementParticles);
}

}  // namespace gloam
