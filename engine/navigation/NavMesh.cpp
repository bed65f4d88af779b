/*
 * Static entry points for navigation queries, which check their arguments and hand the work to the
 * running application's NavMeshSystem. Each query first finds a mesh and a point on it, then asks
 * that mesh's own query object. A position off the mesh is an ordinary result, while bad arguments
 * throw.
 */
#include "engine/navigation/NavMesh.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/navigation/NavMeshArguments.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

namespace {

NavMeshSystem& System() { return Application::Current().GetService<NavMeshSystem>(); }

}  // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    RequireFinite(sourcePosition, "NavMesh.SamplePosition", "sourcePosition");
    // Written as a negation so that NaN is refused too, while infinity passes.
    if (!(maxDistance >= 0.0f)) {
        throw std::invalid_argument(fmt::format("NavMesh.SamplePosition: maxDistance {} is negative", maxDistance));
    }
    // Cleared before the search, so a miss leaves no result from an earlier call.
    hit = NavMeshHit{};
    std::optional<NavMeshSystem::Located> found = System().Nearest(sourcePosition, maxDistance, areaMask);
    if (!found) return false;
    hit.position = found->point.position;
    hit.normal = Vector3::up();
    hit.distance = Vector3::Distance(sourcePosition, hit.position);
    hit.mask = found->data->query().AreaMaskOf(found->point.polygon);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    RequireFinite(sourcePosition, "NavMesh.CalculatePath", "sourcePosition");
    RequireFinite(targetPosition, "NavMesh.CalculatePath", "targetPosition");
    std::optional<NavMeshSystem::Located> start = System().Locate(sourcePosition, areaMask);
    if (!start) {
        // Drops corners of a previous path, which the caller could otherwise take for this one.
        path.ClearCorners();
        return false;
    }
    // The target is resolved by the mesh that holds the start, so the path stays on that one mesh.
    start->data->query().CalculatePath(start->point, targetPosition, areaMask, path);
    return path.status() != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask) {
    RequireFinite(sourcePosition, "NavMesh.Raycast", "sourcePosition");
    RequireFinite(targetPosition, "NavMesh.Raycast", "targetPosition");
    std::optional<NavMeshSystem::Located> start = System().Locate(sourcePosition, areaMask);
    // An unusable source counts as blocked on the spot, so true does not by itself mean that a ray
    // was walked.
    if (!start) {
        hit = NavMeshHit{};
        hit.position = sourcePosition;
        hit.hit = true;
        return true;
    }
    hit = start->data->query().Raycast(start->point, targetPosition, areaMask);
    return hit.hit;
}

float NavMesh::avoidancePredictionTime() { return System().avoidancePredictionTime(); }

void NavMesh::SetAvoidancePredictionTime(float seconds) { System().SetAvoidancePredictionTime(seconds); }

}  // namespace engine
