#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box. Points on the faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr bool Contains(Vector3 point) const {
        Vector3 lo = min();
        Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    constexpr void Encapsulate(const Bounds& bounds) {
        SetMinMax(Vector3::Min(min(), bounds.min()), Vector3::Max(max(), bounds.max()));
    }
    // Grows the size by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    constexpr bool Intersects(const Bounds& other) const {
        Vector3 lo = min();
        Vector3 hi = max();
        Vector3 otherLo = other.min();
        Vector3 otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }
    // The point itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(min(), Vector3::Min(point, max())); }
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
    // Distance along the ray to where it enters the box; 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
};

}  // namespace engine
