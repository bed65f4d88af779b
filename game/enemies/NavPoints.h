#pragma once

#include <optional>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"

namespace gloam {

// The mesh queries the walking states share.
struct NavPoints {
    // The nearest mesh point within `maxDistance`, all areas.
    static std::optional<engine::Vector3> Snap(engine::Vector3 point, float maxDistance);
    // Snapped within 1 and reachable by the agent (a complete or partial path).
    static std::optional<engine::Vector3> Reachable(engine::NavMeshAgent& agent, engine::Vector3 candidate);
    // The horizontal part of a direction.
    static engine::Vector3 Flat(engine::Vector3 direction) { return {direction.x, 0.0f, direction.z}; }
};

}  // namespace gloam
