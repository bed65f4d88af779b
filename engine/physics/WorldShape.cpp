/*
 * Builds world-space spheres, boxes and capsules and answers questions about their bounds,
 * distance, closest point and surface normal. For point queries a sphere counts as a capsule whose
 * core segment has zero length, so both go through ClosestOnSegment. Box queries move the point
 * into the box's own frame, work axis by axis there, and rotate a resulting position or direction
 * back to world space.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

namespace engine {
namespace {

bool AllFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 ClampToBox(Vector3 local, Vector3 half) {
    return {Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
            Mathf::Clamp(local.z, -half.z, half.z)};
}

// The nearest point of the capsule's (or sphere's) core segment.
Vector3 ClosestOnSegment(const WorldShape& shape, Vector3 point) {
    Vector3 axis = shape.axis();
    // Clamping sends points beyond an end of the segment to that cap's centre; with a halfSegment
    // of 0, every point maps to the shape's centre.
    float along = Mathf::Clamp(Vector3::Dot(point - shape.center, axis), -shape.halfSegment, shape.halfSegment);
    return shape.center + axis * along;
}

// Pushes a point out to `radius` from a core point; a point on the core itself goes along the fallback.
Vector3 OntoSurface(Vector3 core, Vector3 point, float radius, Vector3 fallback) {
    Vector3 offset = point - core;
    float length = offset.magnitude();
    // A near-zero offset gives no reliable direction to divide out, so the fallback replaces it
    // and must itself have unit length.
    Vector3 direction = length > 1e-12f ? offset / length : fallback;
    return core + direction * radius;
}

}  // namespace

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

WorldShape WorldShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.rotation = rotation;
    shape.halfExtents = halfExtents;
    return shape;
}

WorldShape WorldShape::Capsule(Vector3 point0, Vector3 point1, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = (point0 + point1) * 0.5f;
    shape.radius = radius;
    Vector3 span = point1 - point0;
    shape.halfSegment = span.magnitude() * 0.5f;
    // Coinciding cap centres give no direction to rotate towards, so the rotation then keeps its
    // default.
    if (shape.halfSegment > 0) shape.rotation = Quaternion::FromToRotation(Vector3::up(), span);
    return shape;
}

WorldShape WorldShape::UprightCapsule(Vector3 center, Quaternion rotation, float radius, float height) {
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = center;
    shape.rotation = rotation;
    shape.radius = radius;
    // The height includes both caps: height 2 with radius 0.5 leaves 0.5, while height 0.8 would
    // give -0.1 and becomes 0.
    shape.halfSegment = Mathf::Max(0.0f, height * 0.5f - radius);
    return shape;
}

Bounds WorldShape::bounds() const {
    Bounds result;
    result.center = center;
    switch (kind) {
        case ShapeKind::Sphere:
            result.extents = Vector3::one() * radius;
            break;
        case ShapeKind::Box: {
            // Each world extent sums the absolute shares of the three rotated half edges: half
            // extents (1, 2, 3) turned 90 degrees about z give (2, 1, 3).
            Vector3 x = rotation * Vector3(halfExtents.x, 0, 0);
            Vector3 y = rotation * Vector3(0, halfExtents.y, 0);
            Vector3 z = rotation * Vector3(0, 0, halfExtents.z);
            result.extents = {std::fabs(x.x) + std::fabs(y.x) + std::fabs(z.x),
                              std::fabs(x.y) + std::fabs(y.y) + std::fabs(z.y),
                              std::fabs(x.z) + std::fabs(y.z) + std::fabs(z.z)};
            break;
        }
        case ShapeKind::Capsule: {
            Vector3 half = axis() * halfSegment;
            result.extents = Vector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)) + Vector3::one() * radius;
            break;
        }
    }
    return result;
}

float WorldShape::Distance(Vector3 point) const {
    switch (kind) {
        case ShapeKind::Box: {
            // Rotation keeps lengths, so the distance measured in the box's frame is also the
            // world distance.
            Vector3 local = Quaternion::Inverse(rotation) * (point - center);
            return (local - ClampToBox(local, halfExtents)).magnitude();
        }
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            return Mathf::Max(0.0f, (point - ClosestOnSegment(*this, point)).magnitude() - radius);
    }
    return 0;
}

Vector3 WorldShape::ClosestPoint(Vector3 point) const {
    if (kind == ShapeKind::Box) {
        Vector3 local = Quaternion::Inverse(rotation) * (point - center);
        return center + rotation * ClampToBox(local, halfExtents);
    }
    Vector3 core = ClosestOnSegment(*this, point);
    if ((point - core).sqrMagnitude() <= radius * radius) return point;
    return OntoSurface(core, point, radius, Vector3::up());
}

Vector3 WorldShape::SurfaceNormal(Vector3 point) const {
    if (kind != ShapeKind::Box) {
        Vector3 core = ClosestOnSegment(*this, point);
        // Projecting to a radius of 1 and subtracting the core leaves the bare unit direction; a
        // point on the core gets the axis.
        return OntoSurface(core, point, 1.0f, axis()) - core;
    }
    // The face the point lies on is the axis where it sits closest to (or furthest past) the face plane.
    Vector3 local = Quaternion::Inverse(rotation) * (point - center);
    int best = 0;
    float bestGap = -INFINITY;
    // For half extents (1, 2, 3) and local point (1, 0.5, -1) the gaps are 0, -1.5 and -2, so x
    // wins and the normal is +x. On a tie the earlier axis stays.
    for (int i = 0; i < 3; ++i) {
        float gap = std::fabs(local[i]) - halfExtents[i];
        if (gap > bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    Vector3 normal;
    normal[best] = local[best] < 0 ? -1.0f : 1.0f;
    return rotation * normal;
}

bool WorldShape::IsFinite() const {
    return AllFinite(center) && AllFinite(halfExtents) && std::isfinite(radius) &&
           std::isfinite(halfSegment) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
           std::isfinite(rotation.z) && std::isfinite(rotation.w);
}

bool WorldShape::SameSize(const WorldShape& other) const {
    // Position and rotation are left out, so a shape that merely moved or turned still matches;
    // the comparison is exact, without tolerance.
    return kind == other.kind && radius == other.radius && halfSegment == other.halfSegment &&
           halfExtents.x == other.halfExtents.x && halfExtents.y == other.halfExtents.y &&
           halfExtents.z == other.halfExtents.z;
}

}  // namespace engine
