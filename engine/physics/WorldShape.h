#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ShapeKind { Sphere, Box, Capsule };

// A collider's or a query's shape in world space, scale already applied. A capsule is the set of points
// within `radius` of the segment centre +- axis() * halfSegment.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;     // box
    float radius = 0;        // sphere, capsule
    float halfSegment = 0;   // capsule: half the distance between the centres of its caps

    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);
    // From the centres of the two caps.
    static WorldShape Capsule(Vector3 point0, Vector3 point1, float radius);
    // A capsule along rotation * up; a total height below two radii gives a sphere.
    static WorldShape UprightCapsule(Vector3 center, Quaternion rotation, float radius, float height);

    Vector3 axis() const { return rotation * Vector3::up(); }
    Bounds bounds() const;
    // Distance from the point to the shape; 0 inside.
    float Distance(Vector3 point) const;
    // The point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // Outward normal at a point on the surface.
    Vector3 SurfaceNormal(Vector3 point) const;
    bool IsFinite() const;
    bool SameSize(const WorldShape& other) const;
};

}  // namespace engine
