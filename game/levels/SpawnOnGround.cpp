/*
 * Places the object on the ground with a downward ray, then scales it up over several frames.
 * Start does the placing and starts Grow only when the ray hits; the random turn happens either
 * way.
 */
#include "game/levels/SpawnOnGround.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Waits.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void SpawnOnGround::Start() {
    engine::RaycastHit hit;
    // Starting 5 units higher finds ground slightly above the object too. From height 2 the ray
    // runs from 7 down to -93.
    engine::Vector3 from = transform().position() + engine::Vector3::up() * 5.0f;
    if (engine::Physics::Raycast(from, engine::Vector3::down(), hit, 100.0f, projectionLayers)) {
        transform().SetPosition(hit.point);
        StartRoutine(Grow());
    }
    if (randomizeRotation) {
        // Replaces the whole rotation, so any tilt the object had is lost.
        transform().SetRotation(engine::Quaternion::AngleAxis(UtilityFunctions::NextFloat(0.0f, 360.0f),
                                                              engine::Vector3::up()));
    }
}

engine::Routine SpawnOnGround::Grow() {
    const engine::Vector3 start(0.0f, 1.0f, 0.0f);
    // Read before the first scale change, since the object's own scale is the target.
    const engine::Vector3 end = transform().localScale();
    for (float elapsed = 0.0f; elapsed <= scaleUpTime; elapsed += engine::Time::deltaTime()) {
        float grown = engine::Mathf::Clamp01(curve.Evaluate(elapsed / scaleUpTime));
        // With a target of (2, 2, 2) and growth of 0.5, the scale is (1, 1.5, 1).
        transform().SetLocalScale(engine::Vector3::Lerp(start, end, grown));
        co_await engine::NextFrame{};
    }
}

void SpawnOnGround::Reflect(engine::Fields<SpawnOnGround>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("projectionLayers", &SpawnOnGround::projectionLayers);
    fields.Field("scaleUpTime", &SpawnOnGround::scaleUpTime);
    fields.Field("curve", &SpawnOnGround::curve);
    fields.Field("randomizeRotation", &SpawnOnGround::randomizeRotation);
}

}  // namespace gloam
