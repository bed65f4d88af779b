#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // The normal faces the side from which a, b, c run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Signed: positive on the side the normal faces.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    // True when the ray hits the plane ahead of its origin. enter is the distance along the ray
    // (negative when the plane is behind, 0 when the ray is parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
