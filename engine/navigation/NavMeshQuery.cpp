/*
 * Turns engine queries into Detour searches on one built mesh and turns the answers back into
 * engine types. A caller first gets a start point with its polygon from Nearest or Locate, then
 * passes it to FindCorridor, CalculatePath or Raycast. FindCorridor locates the target, searches
 * for polygons and, if the target was not reached, rebuilds the corridor from the nodes of that
 * search; Corners then pulls it into straight legs. The methods share one Detour query and a memo
 * of the last Locate, which must be dropped with Forget whenever the mesh changes.
 */
#include "engine/navigation/NavMeshQuery.h"

#include <DetourCommon.h>
#include <DetourNode.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "engine/navigation/DetourInterop.h"

namespace engine {

namespace {

// Fixed capacities for search nodes, corners of one path and polygons of one ray. Detour writes no
// more entries than it is told, so each array and the limit passed with it must use the same
// constant.
constexpr int kQueryNodes = 2048;
constexpr int kMaxCorners = 256;
constexpr int kMaxRayPolygons = 256;
// The first box of a nearest-point search; it grows fourfold until the answer is certain.
constexpr float kFirstReach = 1.0f;
constexpr float kGrowth = 4.0f;

// Keeps the polygon with the closest point by 3D distance.
class ClosestPolygon final : public dtPolyQuery {
public:
    // Both arguments are borrowed and must outlive this object, so Nearest passes the center from
    // a named local, not a temporary.
    ClosestPolygon(const dtNavMeshQuery& query, const float* center) : query_(query), center_(center) {}

    // Detour hands over polygons in batches, so the best result is kept in members across calls.
    // Of equally close polygons the first one stays.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool overPolygon = false;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, &overPolygon))) continue;
            float distanceSqr = dtVdistSqr(center_, closest);
            if (distanceSqr >= bestSqr) continue;
            bestSqr = distanceSqr;
            best.polygon = refs[i];
            best.position = detour::ToVector(closest);
        }
    }

    NavMeshPoint best;
    float bestSqr = FLT_MAX;

private:
    const dtNavMeshQuery& query_;
    const float* center_;
};

// Half size of a box around `point` that holds all of `bounds`.
float CoveringReach(Vector3 point, const Bounds& bounds) {
    // On each axis the distance to the farther side counts: for x = 12 and bounds from 0 to 10 it
    // is max(10 - 12, 12 - 0) = 12.
    Vector3 far = Vector3::Max(bounds.max() - point, point - bounds.min());
    return Mathf::Max({far.x, far.y, far.z, 0.0f});
}

// The part of a search box that can hold polygons at all; Detour is never asked about far-away tiles.
std::optional<Bounds> ClipToMesh(Vector3 center, Vector3 halfExtents, const Bounds& mesh) {
    // With center 12, half size 3 and a mesh from 0 to 10, the range 9 to 15 is cut to 9 to 10.
    // With half size 1 it would be 11 to 10, which is empty. Boxes that merely touch still count
    // as overlapping.
    Vector3 lo = Vector3::Max(center - halfExtents, mesh.min());
    Vector3 hi = Vector3::Min(center + halfExtents, mesh.max());
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return std::nullopt;
    Bounds clipped;
    clipped.SetMinMax(lo, hi);
    return clipped;
}

}  // namespace

// Memory from dtAllocNavMeshQuery has to go back through Detour's own free function, not through
// delete.
void NavMeshQuery::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// Keeps a reference to the mesh, which must outlive this object. The endpoint extents are half
// sizes: a radius of 0.5 and a height of 2 give (1, 2, 1), a box 2 wide and 4 tall. If the setup
// throws, the query already held by its pointer is still freed.
NavMeshQuery::NavMeshQuery(const dtNavMesh& mesh, const NavMeshBuildSettings& settings, const Bounds& bounds)
    : mesh_(mesh),
      bounds_(bounds),
      endpointExtents_(settings.agentRadius * 2.0f, settings.agentHeight, settings.agentRadius * 2.0f),
      query_(dtAllocNavMeshQuery()) {
    if (!query_ || dtStatusFailed(query_->init(&mesh, kQueryNodes))) {
        throw std::runtime_error("the navigation query could not be set up");
    }
}

NavMeshQuery::~NavMeshQuery() = default;

std::optional<NavMeshPoint> NavMeshQuery::Nearest(Vector3 point, float maxDistance, int areaMask) const {
    const dtQueryFilter filter = detour::FilterFor(areaMask);
    const detour::Float3 center(point);
    // The covering reach is finite for finite bounds, so the loop ends even with an infinite
    // maxDistance.
    const float limit = Mathf::Min(maxDistance, CoveringReach(point, bounds_));
    // A box of reach 1 extends about 1.73 to its corners, so a hit at 1.5 is not yet certain:
    // something at 1.2 along an axis could be outside. The next pass, with reach 4, settles it.
    for (float reach = Mathf::Min(limit, kFirstReach);; reach = Mathf::Min(limit, reach * kGrowth)) {
        ClosestPolygon closest(*query_, center);
        if (std::optional<Bounds> box = ClipToMesh(point, Vector3(reach, reach, reach), bounds_)) {
            query_->queryPolygons(detour::Float3(box->center), detour::Float3(box->extents), &filter, &closest);
        }
        const float distance = std::sqrt(closest.bestSqr);
        // Anything nearer than `reach` lies inside the box, so a hit within it is the nearest.
        if (closest.best.polygon != 0 && distance <= reach) {
            if (distance > maxDistance) return std::nullopt;
            return closest.best;
        }
        if (reach >= limit) return std::nullopt;
    }
}

// The memo matches only on exactly equal coordinates and the same area mask, and it also remembers
// that nothing was found. Although const, this writes shared state, so two threads must not call
// it on one object at once.
std::optional<NavMeshPoint> NavMeshQuery::Locate(Vector3 point, int areaMask) const {
    LocateMemo& memo = lastLocate_;
    if (memo.known && memo.areaMask == areaMask && memo.point.x == point.x && memo.point.y == point.y &&
        memo.point.z == point.z) {
        return memo.result;
    }
    memo = {true, point, areaMask, Search(point, areaMask)};
    return memo.result;
}

std::optional<NavMeshPoint> NavMeshQuery::Search(Vector3 point, int areaMask) const {
    if (!ClipToMesh(point, endpointExtents_, bounds_)) return std::nullopt;
    const dtQueryFilter filter = detour::FilterFor(areaMask);
    dtPolyRef polygon = 0;
    float nearest[3];
    // Detour ranks differently from Nearest here: for a point over a polygon only the height
    // beyond the climb limit counts, so the floor below can beat a closer edge. With no match
    // `polygon` stays 0 and `nearest` must not be read.
    query_->findNearestPoly(detour::Float3(point), detour::Float3(endpointExtents_), &filter, &polygon, nearest);
    if (polygon == 0) return std::nullopt;
    return NavMeshPoint{polygon, detour::ToVector(nearest)};
}

std::optional<NavMeshCorridor> NavMeshQuery::FindCorridor(const NavMeshPoint& start, Vector3 target,
                                                          int areaMask) const {
    std::optional<NavMeshPoint> end = Locate(target, areaMask);
    if (!end) return std::nullopt;
    const dtQueryFilter filter = detour::FilterFor(areaMask);
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int count = 0;
    dtStatus status =
        query_->findPath(start.polygon, end->polygon, detour::Float3(start.position), detour::Float3(end->position),
                         &filter, polygons.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    NavMeshCorridor corridor;
    corridor.target = end->position;
    corridor.end = end->position;
    // Detour also reports success for a partial path, so the last polygon tells the two apart. A
    // start and target in the same polygon give one entry and a complete path.
    if (polygons[count - 1] == end->polygon) {
        corridor.status = NavMeshPathStatus::PathComplete;
        corridor.polygons.assign(polygons.begin(), polygons.begin() + count);
        return corridor;
    }
    corridor.status = NavMeshPathStatus::PathPartial;
    // Reads the nodes findPath has just left in the query's pool, so no other path search may run
    // in between.
    ClosestReached(end->position, corridor);
    return corridor;
}

void NavMeshQuery::ClosestReached(Vector3 target, NavMeshCorridor& corridor) const {
    // Detour ends a partial path where its search estimate was best; the search has been everywhere the
    // start reaches, so the point truly nearest the target is among the polygons it visited.
    const dtNodePool& pool = *query_->getNodePool();
    const detour::Float3 goal(target);
    const dtNode* best = nullptr;
    float bestSqr = FLT_MAX;
    // Node indices start at 1. Index 0 means no node, and that is also what ends the walk over the
    // parents below.
    for (int i = 1; i <= pool.getNodeCount(); ++i) {
        const dtNode* node = pool.getNodeAtIdx(static_cast<unsigned>(i));
        float closest[3];
        bool overPolygon = false;
        if (dtStatusFailed(query_->closestPointOnPoly(node->id, goal, closest, &overPolygon))) continue;
        const float distanceSqr = dtVdistSqr(goal, closest);
        if (distanceSqr >= bestSqr) continue;
        bestSqr = distanceSqr;
        best = node;
        corridor.end = detour::ToVector(closest);
    }
    // Parents lead from the best node back to the start, so C, B, A is collected and then reversed
    // to A, B, C. This appends, so the corridor must come in without polygons.
    for (const dtNode* node = best; node != nullptr; node = pool.getNodeAtIdx(node->pidx)) {
        corridor.polygons.push_back(node->id);
    }
    std::reverse(corridor.polygons.begin(), corridor.polygons.end());
}

std::vector<Vector3> NavMeshQuery::Corners(Vector3 start, const NavMeshCorridor& corridor) const {
    std::array<float, kMaxCorners * 3> points;
    int count = 0;
    // Needs the polygons in order from the start, with `corridor.end` on the last one. If Detour
    // rejects the input, the count stays 0 and the result is empty.
    query_->findStraightPath(detour::Float3(start), detour::Float3(corridor.end), corridor.polygons.data(),
                             static_cast<int>(corridor.polygons.size()), points.data(), nullptr, nullptr, &count,
                             kMaxCorners);
    std::vector<Vector3> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) corners.push_back(detour::ToVector(&points[static_cast<std::size_t>(i) * 3]));
    return corners;
}

void NavMeshQuery::CalculatePath(const NavMeshPoint& start, Vector3 target, int areaMask, NavMeshPath& path) const {
    std::optional<NavMeshCorridor> corridor = FindCorridor(start, target, areaMask);
    // No corridor means the target is off the mesh or the search failed. Clearing keeps corners of
    // an earlier path from surviving in a reused object.
    if (!corridor) {
        path.ClearCorners();
        return;
    }
    path.Assign(corridor->status, Corners(start.position, *corridor));
}

NavMeshHit NavMeshQuery::Raycast(const NavMeshPoint& start, Vector3 target, int areaMask) const {
    const dtQueryFilter filter = detour::FilterFor(areaMask);
    std::array<dtPolyRef, kMaxRayPolygons> visited;
    dtRaycastHit ray{};
    ray.path = visited.data();
    ray.maxPath = kMaxRayPolygons;
    NavMeshHit result;
    // These values stand if the cast fails, for instance on an outdated start polygon: the ray
    // then counts as blocked at its start.
    result.position = start.position;
    result.mask = AreaMaskOf(start.polygon);
    result.hit = true;
    if (dtStatusFailed(query_->raycast(start.polygon, detour::Float3(start.position), detour::Float3(target), &filter,
                                       0, &ray, 0))) {
        return result;
    }
    // Detour sets t to a huge value when the ray arrives unhindered, else to the fraction
    // travelled. From x = 0 to x = 10, t = 0.4 is a hit at x = 4.
    result.hit = ray.t <= 1.0f;
    const float t = result.hit ? ray.t : 1.0f;
    result.position = Vector3::LerpUnclamped(start.position, target, t);
    if (ray.pathCount > 0) {
        const dtPolyRef last = visited[static_cast<std::size_t>(ray.pathCount - 1)];
        float height = result.position.y;
        // The ray runs in the ground plane, so the interpolated height can be above or below the
        // surface. It is kept only if the polygon yields no height at that point.
        if (dtStatusSucceed(query_->getPolyHeight(last, detour::Float3(result.position), &height))) {
            result.position.y = height;
        }
        result.mask = AreaMaskOf(last);
    }
    result.normal = result.hit ? detour::ToVector(ray.hitNormal) : Vector3::zero();
    // Measured after the height is corrected, so that it matches the returned position.
    result.distance = Vector3::Distance(start.position, result.position);
    return result;
}

int NavMeshQuery::AreaMaskOf(std::uint32_t polygon) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // An outdated polygon reference yields 0, a mask without any area.
    if (dtStatusFailed(mesh_.getTileAndPolyByRef(polygon, &tile, &poly))) return 0;
    return detour::AreaFlag(poly->getArea());
}

// A reference contains its tile's salt, so one from before the tile was replaced is rejected.
bool NavMeshQuery::IsValid(std::uint32_t polygon) const { return mesh_.isValidPolyRef(polygon); }

}  // namespace engine
