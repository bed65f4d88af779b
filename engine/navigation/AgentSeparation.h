#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct SeparationBody {
    Vector3 position;
    float radius = 0.0f;
    float height = 0.0f;
    int priority = 0;
};

// How far each body must move so that no two overlap on the ground plane. Of two bodies, the one with the
// lower priority number keeps its place; equal priorities share the push. Bodies on different floors (apart
// by more than the taller one's height) do not touch.
std::vector<Vector3> SeparationPushes(const std::vector<SeparationBody>& bodies);

}  // namespace engine
