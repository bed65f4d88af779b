/*
 * Turns arbitrary positions into ones an agent can walk to, with an empty result when there is
 * none.
 */
#include "game/enemies/NavPoints.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace gloam {

std::optional<engine::Vector3> NavPoints::Snap(engine::Vector3 point, float maxDistance) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(point, hit, maxDistance, engine::NavMesh::AllAreas)) return std::nullopt;
    return hit.position;
}

std::optional<engine::Vector3> NavPoints::Reachable(engine::NavMeshAgent& agent, engine::Vector3 candidate) {
    std::optional<engine::Vector3> snapped = Snap(candidate, 1.0f);
    if (!snapped) return std::nullopt;
    engine::NavMeshPath path;
    // The path serves only as a test and is discarded, so callers still have to set the
    // destination themselves.
    if (!agent.CalculatePath(*snapped, path) || path.status() == engine::NavMeshPathStatus::PathInvalid) return std::nullopt;
    return snapped;
}

}  // namespace gloam
