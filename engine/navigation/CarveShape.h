#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// The world-space volume an obstacle carves, before it is widened by the agent radius.
struct CarveShape {
    enum class Kind { Cylinder, Box };

    Kind kind = Kind::Cylinder;
    Vector3 center;
    Vector3 halfExtents;      // a cylinder has (radius, half height, radius)
    float yawDegrees = 0.0f;  // a box's turn about the vertical

    // Whether it moved or changed by more than `threshold` since `other` was carved.
    bool DiffersFrom(const CarveShape& other, float threshold) const;
    // Box around the shape widened by `margin` horizontally.
    Bounds WidenedBounds(float margin) const;
};

}  // namespace engine
