/*
 * Builds planes as a unit normal plus an offset and intersects them with rays.
 */
#include "engine/math/Plane.h"

namespace engine {

// distance reads the already normalised member, so normal must stay declared before it.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From height 5 straight down onto y = 0: -5 / -1 = 5.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}

}  // namespace engine
