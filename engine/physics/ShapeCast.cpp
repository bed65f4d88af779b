#include "engine/physics/ShapeCast.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kParallel = 1e-12f;

void KeepEarlier(std::optional<float>& best, std::optional<float> candidate) {
    if (candidate && (!best || *candidate < *best)) best = candidate;
}

// Where a ray from outside enters the sphere.
std::optional<float> EnterSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    Vector3 offset = origin - center;
    float b = Vector3::Dot(offset, direction);
    float c = offset.sqrMagnitude() - radius * radius;
    float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    if (t < 0) return std::nullopt;
    return t;
}

// Where a ray from outside enters the capsule of segment a-b: its two caps or its cylindrical side.
std::optional<float> EnterCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius) {
    std::optional<float> best = EnterSphere(origin, direction, a, radius);
    KeepEarlier(best, EnterSphere(origin, direction, b, radius));
    Vector3 span = b - a;
    float length = span.magnitude();
    if (length <= 0) return best;
    Vector3 axis = span / length;
    Vector3 fromA = origin - a;
    Vector3 across = fromA - axis * Vector3::Dot(fromA, axis);
    Vector3 acrossDirection = direction - axis * Vector3::Dot(direction, axis);
    float qa = acrossDirection.sqrMagnitude();
    if (qa <= kParallel) return best;
    float qb = Vector3::Dot(across, acrossDirection);
    float qc = across.sqrMagnitude() - radius * radius;
    float discriminant = qb * qb - qa * qc;
    if (discriminant < 0) return best;
    float t = (-qb - std::sqrt(discriminant)) / qa;
    float along = Vector3::Dot(fromA + direction * t, axis);
    if (t >= 0 && along >= 0 && along <= length) KeepEarlier(best, t);
    return best;
}

// Slab test against an axis-aligned box at the origin, for a ray from outside.
std::optional<float> EnterAlignedBox(Vector3 origin, Vector3 direction, Vector3 half) {
    float enter = -INFINITY;
    float exit = INFINITY;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(direction[i]) <= kParallel) {
            if (std::fabs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-half[i] - origin[i]) / direction[i];
        float t1 = (half[i] - origin[i]) / direction[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = Mathf::Max(enter, t0);
        exit = Mathf::Min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    if (enter < 0) return std::nullopt;
    return enter;
}

// The box grown by `radius` with rounded edges is the union of three boxes, each grown along one axis, and
// the twelve edge capsules; the ray enters the union where it first enters one of them.
std::optional<float> EnterRoundedBox(Vector3 origin, Vector3 direction, Vector3 half, float radius) {
    if (radius <= 0) return EnterAlignedBox(origin, direction, half);
    std::optional<float> best;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 grown = half;
        grown[axis] += radius;
        KeepEarlier(best, EnterAlignedBox(origin, direction, grown));
    }
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3;
        int v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f}) {
            for (float sv : {-1.0f, 1.0f}) {
                Vector3 a;
                a[u] = su * half[u];
                a[v] = sv * half[v];
                Vector3 b = a;
                a[axis] = -half[axis];
                b[axis] = half[axis];
                KeepEarlier(best, EnterCapsule(origin, direction, a, b, radius));
            }
        }
    }
    return best;
}

std::optional<float> Enter(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return EnterSphere(origin, direction, shape.center, shape.radius + radius);
        case ShapeKind::Capsule: {
            Vector3 half = shape.axis() * shape.halfSegment;
            return EnterCapsule(origin, direction, shape.center - half, shape.center + half, shape.radius + radius);
        }
        case ShapeKind::Box: {
            Quaternion toLocal = Quaternion::Inverse(shape.rotation);
            return EnterRoundedBox(toLocal * (origin - shape.center), toLocal * direction, shape.halfExtents, radius);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ShapeCastHit> CastSphere(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius,
                                       float maxDistance) {
    if (shape.Distance(origin) <= radius) return std::nullopt;
    std::optional<float> distance = Enter(shape, origin, direction, radius);
    if (!distance || *distance > maxDistance) return std::nullopt;
    Vector3 centre = origin + direction * *distance;
    ShapeCastHit hit;
    hit.distance = *distance;
    hit.point = shape.ClosestPoint(centre);
    Vector3 towardsCentre = centre - hit.point;
    // A ray's hit sits on the surface; a sphere's centre sits `radius` off it, along the normal.
    bool centreOffSurface = radius > 0 && towardsCentre.magnitude() > radius * 0.5f;
    hit.normal = centreOffSurface ? towardsCentre.normalized() : shape.SurfaceNormal(hit.point);
    return hit;
}

}  // namespace engine
