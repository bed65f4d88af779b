/*
 * Decides whether a carved shape has changed enough to matter, and gives a box that surely
 * contains it, using distances in world units for both.
 */
#include "engine/navigation/CarveShape.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

bool CarveShape::DiffersFrom(const CarveShape& other, float threshold) const {
    if (kind != other.kind) return true;
    if (Vector3::Distance(center, other.center) > threshold) return true;
    if (Vector3::Distance(halfExtents, other.halfExtents) > threshold) return true;
    if (kind == Kind::Cylinder) return false;
    // A turn counts by how far it swings the box's far corner.
    float reach = std::sqrt(halfExtents.x * halfExtents.x + halfExtents.z * halfExtents.z);
    // Half extents 3 and 4 give a reach of 5, so a 2 degree turn counts as about 0.17 units.
    return Mathf::Abs(Mathf::DeltaAngle(yawDegrees, other.yawDegrees)) * Mathf::Deg2Rad * reach > threshold;
}

Bounds CarveShape::WidenedBounds(float margin) const {
    // The half diagonal covers the box at every yaw.
    float horizontal = kind == Kind::Cylinder
                           ? halfExtents.x
                           : std::sqrt(halfExtents.x * halfExtents.x + halfExtents.z * halfExtents.z);
    horizontal += margin;
    return Bounds(center, Vector3(horizontal, halfExtents.y, horizontal) * 2.0f);
}

}  // namespace engine
