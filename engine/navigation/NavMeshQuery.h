#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// A point on the mesh and the polygon it lies on.
struct NavMeshPoint {
    std::uint32_t polygon = 0;
    Vector3 position;
};

// The polygons a path runs through and where it ends.
struct NavMeshCorridor {
    std::vector<std::uint32_t> polygons;
    Vector3 target;  // the mesh point nearest the requested target
    Vector3 end;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

// The searches on one built mesh, in engine terms.
class NavMeshQuery {
public:
    static constexpr int kMaxPathPolygons = 512;

    // `bounds` holds every polygon; searches are kept inside it.
    NavMeshQuery(const dtNavMesh& mesh, const NavMeshBuildSettings& settings, const Bounds& bounds);
    ~NavMeshQuery();
    NavMeshQuery(const NavMeshQuery&) = delete;
    NavMeshQuery& operator=(const NavMeshQuery&) = delete;

    dtNavMeshQuery* detour() const { return query_.get(); }

    // Nearest by straight 3D distance; maxDistance may be infinite.
    std::optional<NavMeshPoint> Nearest(Vector3 point, float maxDistance, int areaMask) const;
    // Nearest within the box where the ends of paths and rays, and agents, find their polygon: two agent
    // radii across and an agent height up and down. A point over the mesh within a step lands right below it.
    std::optional<NavMeshPoint> Locate(Vector3 point, int areaMask) const;
    // A partial corridor ends at the reachable point nearest the target.
    std::optional<NavMeshCorridor> FindCorridor(const NavMeshPoint& start, Vector3 target, int areaMask) const;
    std::vector<Vector3> Corners(Vector3 start, const NavMeshCorridor& corridor) const;
    void CalculatePath(const NavMeshPoint& start, Vector3 target, int areaMask, NavMeshPath& path) const;
    // Boundaries and carved holes both stop the ray.
    NavMeshHit Raycast(const NavMeshPoint& start, Vector3 target, int areaMask) const;
    int AreaMaskOf(std::uint32_t polygon) const;
    bool IsValid(std::uint32_t polygon) const;
    // The mesh changed under the query (carving): answers remembered from before are dropped.
    void Forget() const { lastLocate_.known = false; }

private:
    void ClosestReached(Vector3 target, NavMeshCorridor& corridor) const;
    std::optional<NavMeshPoint> Search(Vector3 point, int areaMask) const;

    struct Free {
        void operator()(dtNavMeshQuery* query) const;
    };

    // The last Locate: agents chasing one target all ask for the same point in a frame.
    struct LocateMemo {
        bool known = false;
        Vector3 point;
        int areaMask = 0;
        std::optional<NavMeshPoint> result;
    };

    const dtNavMesh& mesh_;
    mutable LocateMemo lastLocate_;
    Bounds bounds_;
    Vector3 endpointExtents_;
    std::unique_ptr<dtNavMeshQuery, Free> query_;
};

}  // namespace engine
