#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Queries on the navigation meshes of the running Application, as the navigation system's last step left
// them: holes cut or moved since then show from its next step on. A query changes nothing.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest mesh point by 3D distance, within maxDistance (infinity for no limit). Carved holes have
    // no points. Throws std::invalid_argument for a point that is not finite, or a negative distance.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // A path between the mesh points near the two positions: complete, partial (ending at the reachable
    // point closest to the target), or invalid with no corners when either end is off the mesh.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
    // Walks a ray along the mesh: true, with where it stopped, when a boundary or a carved hole is in the
    // way; a source off the mesh stops at once.
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask);

    // The avoidance look-ahead in seconds, one setting for all agents. Stored for the game's setting: the
    // agents' simple separation works on where they stand and does not look ahead.
    static float avoidancePredictionTime();
    static void SetAvoidancePredictionTime(float seconds);
};

}  // namespace engine
