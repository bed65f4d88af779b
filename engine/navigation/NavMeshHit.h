#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// The answer of a sample or a ray cast on the navigation mesh.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;  // the area bit of the polygon under `position`
    bool hit = false;
};

}  // namespace engine
