/*
 * Describes an obstacle as a world-space shape to carve, and registers it with the navigation
 * system while it is enabled. CarvingShape works the shape out afresh from the fields and the
 * transform at each call, and returns nothing when the obstacle must not carve.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArguments.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

namespace {

// Mirrored scales and negative sizes would otherwise give negative half extents.
Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

}  // namespace

void NavMeshObstacle::Reflect(Fields<NavMeshObstacle>& fields) {
    fields.Base<Behaviour>();
    fields.Field("shape", &NavMeshObstacle::shape);
    fields.Field("center", &NavMeshObstacle::center);
    fields.Field("size", &NavMeshObstacle::size);
    fields.Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold);
}

void NavMeshObstacle::SetRadius(float radius) {
    size.x = radius * 2.0f;
    size.z = radius * 2.0f;
}

std::optional<CarveShape> NavMeshObstacle::CarvingShape() const {
    if (!isActiveAndEnabled()) return std::nullopt;
    // With an active agent on the same object, carving would cut away the floor the agent stands
    // on.
    if (const NavMeshAgent* agent = GetComponent<NavMeshAgent>(); agent != nullptr && agent->isActiveAndEnabled()) {
        return std::nullopt;
    }
    const Transform& t = transform();
    const Vector3 scale = Abs(t.lossyScale());
    const Vector3 extents = Vector3::Scale(Abs(size), scale) * 0.5f;
    CarveShape carve;
    carve.center = t.TransformPoint(center);
    if (shape == NavMeshObstacleShape::Cylinder) {
        carve.kind = CarveShape::Kind::Cylinder;
        // A cylinder stays round under uneven scale by taking the wider side: extents 1 and 3 give
        // radius 3.
        const float across = Mathf::Max(extents.x, extents.z);
        carve.halfExtents = Vector3(across, extents.y, across);
    } else {
        carve.kind = CarveShape::Kind::Box;
        carve.halfExtents = extents;
        // Only the heading counts, tilt is dropped: forward (1, 0, 0) gives a yaw of 90 degrees.
        const Vector3 forward = t.forward();
        carve.yawDegrees = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    }
    // A NaN or infinite value would spoil the bounds test and the piece count when carving.
    if (!IsFinite(carve.center) || !IsFinite(carve.halfExtents) || !std::isfinite(carve.yawDegrees))
        return std::nullopt;
    return carve;
}

void NavMeshObstacle::OnEnable() { Application::Current().GetService<NavMeshSystem>().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
    // Unlike OnEnable, this accepts that the system may not be there; then there is nothing to
    // unregister from.
    if (auto* system = Application::Current().FindService<NavMeshSystem>()) system->RemoveObstacle(*this);
}

}  // namespace engine
