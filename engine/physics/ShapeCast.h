#pragma once

#include <optional>

#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace engine {

struct ShapeCastHit {
    float distance = 0;  // how far the centre travelled
    Vector3 point;       // on the shape's surface
    Vector3 normal;      // the shape's outward normal there
};

// Sweeps a sphere of `radius` (0: a ray) from `origin` along the unit `direction`, up to `maxDistance`.
// Solved exactly per shape kind. A shape that the sphere already touches at the start is not hit.
std::optional<ShapeCastHit> CastSphere(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius,
                                       float maxDistance);

}  // namespace engine
