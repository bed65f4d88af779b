#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    Vector3 point;       // where the ray, or the cast sphere, touches the collider
    Vector3 normal;      // the collider's outward surface normal there
    float distance = 0;  // along the ray; for a sphere cast, how far its centre travelled
    Ref<Collider> collider;
};

}  // namespace engine
