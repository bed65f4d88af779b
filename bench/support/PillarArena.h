#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace bench {

// The 60 x 60 floor with four pillars that the navigation and enemy benchmarks share, and the plain Detour walk
// they measure the engine against.
class PillarArena {
public:
    static constexpr float kSize = 60.0f;

    // The floor and pillars block walking, and with `solid` also sight and bodies; the surface is built.
    explicit PillarArena(bool solid) : random_(7), spread_(-kSize * 0.45f, kSize * 0.45f) {
        Box(engine::Vector3(0, -0.5f, 0), engine::Vector3(kSize, 1, kSize), solid);
        for (engine::Vector3 pillar : {engine::Vector3(-12, 1, -12), engine::Vector3(12, 1, -12), engine::Vector3(-12, 1, 12),
                                       engine::Vector3(12, 1, 12)}) {
            Box(pillar, engine::Vector3(4, 2, 4), solid);
        }
        surface = &engine::GameObject::Create("Surface").AddComponent<engine::NavMeshSurface>();
        surface->BuildNavMesh();
    }

    // A random spot on the mesh, clear of the pillars; the same sequence in every run.
    engine::Vector3 OpenGround() {
        engine::NavMeshHit hit;
        for (;;) {
            engine::Vector3 spot(spread_(random_), 0, spread_(random_));
            if (engine::NavMesh::SamplePosition(spot, hit, 0.1f, engine::NavMesh::AllAreas)) return hit.position;
        }
    }
    // A random spot anywhere on the floor.
    engine::Vector3 AnyGround() { return {spread_(random_), 0, spread_(random_)}; }

    engine::NavMeshSurface* surface = nullptr;

private:
    static void Box(engine::Vector3 center, engine::Vector3 size, bool solid) {
        engine::GameObject& object = engine::GameObject::Create("Box");
        object.transform().SetPosition(center);
        object.AddComponent<engine::NavMeshGeometry>().SetBox(engine::Vector3::zero(), size);
        if (solid) object.AddComponent<engine::BoxCollider>().SetSize(size);
    }

    std::mt19937 random_;
    std::uniform_real_distribution<float> spread_;
};

// Walkers chasing one target with plain Detour calls: per step a path, its first corners and one move along
// the surface.
class DetourChase {
public:
    DetourChase(const dtNavMesh* mesh, const std::vector<engine::Vector3>& starts) : query_(dtAllocNavMeshQuery()) {
        query_->init(mesh, 2048);
        for (engine::Vector3 p : starts) {
            Walker walker{0, {p.x, p.y, p.z}, {}};
            query_->findNearestPoly(walker.position, kExtents, &filter_, &walker.polygon, walker.position);
            walkers_.push_back(walker);
        }
    }
    ~DetourChase() { dtFreeNavMeshQuery(query_); }
    DetourChase(const DetourChase&) = delete;
    DetourChase& operator=(const DetourChase&) = delete;

    std::size_t Count() const { return walkers_.size(); }
    engine::Vector3 Position(std::size_t i) const {
        const float* p = walkers_[i].position;
        return {p[0], p[1], p[2]};
    }
    void SetTarget(engine::Vector3 t) {
        target_ = t;
        const float target[3] = {t.x, t.y, t.z};
        query_->findNearestPoly(target, kExtents, &filter_, &targetPolygon_, targetPoint_);
    }

    // The frame of agents that were given their paths before obstacles carved the mesh: every walker's path,
    // then (after the caller's rebuild) FollowPlan for each.
    void PlanAll() {
        for (Walker& walker : walkers_) Plan(walker);
    }
    // A walker whose polygon went with a rebuilt tile finds its place again; one whose path crosses a rebuilt
    // tile plans again; then its first corners and one move along the surface.
    void FollowPlan(std::size_t i, float speed, float frameSeconds) {
        Walker& walker = walkers_[i];
        const dtNavMesh& mesh = *query_->getAttachedNavMesh();
        if (!mesh.isValidPolyRef(targetPolygon_)) SetTarget(target_);
        bool valid = mesh.isValidPolyRef(walker.polygon);
        if (!valid) query_->findNearestPoly(walker.position, kExtents, &filter_, &walker.polygon, walker.position);
        for (dtPolyRef polygon : walker.path) valid = valid && mesh.isValidPolyRef(polygon);
        if (!valid) Plan(walker);
        int cornerCount = 0;
        query_->findStraightPath(walker.position, targetPoint_, walker.path.data(), static_cast<int>(walker.path.size()),
                                 corners_.data(), nullptr, nullptr, &cornerCount, 4);
        if (cornerCount >= 2) Move(walker, speed, frameSeconds);
    }
    // One frame's step of walker i toward the target at `speed`.
    void Step(std::size_t i, float speed, float frameSeconds) {
        Walker& walker = walkers_[i];
        int count = 0;
        query_->findPath(walker.polygon, targetPolygon_, walker.position, targetPoint_, &filter_, path_.data(), &count,
                         static_cast<int>(path_.size()));
        int cornerCount = 0;
        query_->findStraightPath(walker.position, targetPoint_, path_.data(), count, corners_.data(), nullptr, nullptr,
                                 &cornerCount, 4);
        if (cornerCount < 2) return;
        Move(walker, speed, frameSeconds);
    }

private:
    struct Walker {
        dtPolyRef polygon = 0;
        float position[3];
        std::vector<dtPolyRef> path;
    };
    static constexpr float kExtents[3] = {1.0f, 2.0f, 1.0f};

    void Plan(Walker& walker) {
        int count = 0;
        query_->findPath(walker.polygon, targetPolygon_, walker.position, targetPoint_, &filter_, path_.data(), &count,
                         static_cast<int>(path_.size()));
        walker.path.assign(path_.begin(), path_.begin() + count);
    }

    // Toward the second corner found last.
    void Move(Walker& walker, float speed, float frameSeconds) {
        float step[3] = {corners_[3] - walker.position[0], 0.0f, corners_[5] - walker.position[2]};
        const float length = std::sqrt(step[0] * step[0] + step[2] * step[2]);
        const float scale = length > 0.0f ? speed * frameSeconds / length : 0.0f;
        const float goal[3] = {walker.position[0] + step[0] * scale, walker.position[1], walker.position[2] + step[2] * scale};
        int visitedCount = 0;
        query_->moveAlongSurface(walker.polygon, walker.position, goal, &filter_, walker.position, visited_.data(), &visitedCount,
                                 static_cast<int>(visited_.size()));
        if (visitedCount > 0) walker.polygon = visited_[static_cast<std::size_t>(visitedCount - 1)];
        query_->getPolyHeight(walker.polygon, walker.position, &walker.position[1]);
    }

    dtNavMeshQuery* query_;
    dtQueryFilter filter_;
    std::vector<Walker> walkers_;
    engine::Vector3 target_;
    dtPolyRef targetPolygon_ = 0;
    float targetPoint_[3] = {0, 0, 0};
    std::array<dtPolyRef, 512> path_;
    std::array<float, 4 * 3> corners_;
    std::array<dtPolyRef, 16> visited_;
};

// Cylinder obstacles switched on and off straight in a tile cache, and the touched tiles rebuilt.
class DetourObstacles {
public:
    DetourObstacles(dtTileCache& cache, dtNavMesh& mesh, std::vector<engine::Vector3> bases, float radius, float height)
        : cache_(cache), mesh_(mesh), bases_(std::move(bases)), refs_(bases_.size(), 0), radius_(radius),
          height_(height) {}

    std::size_t Count() const { return bases_.size(); }
    void Switch(std::size_t i) {
        if (refs_[i] != 0) {
            cache_.removeObstacle(refs_[i]);
            refs_[i] = 0;
            return;
        }
        const float base[3] = {bases_[i].x, bases_[i].y, bases_[i].z};
        cache_.addObstacle(base, radius_, height_, &refs_[i]);
    }
    void Rebuild() {
        bool upToDate = false;
        while (!upToDate) cache_.update(0.0f, &mesh_, &upToDate);
    }

private:
    dtTileCache& cache_;
    dtNavMesh& mesh_;
    std::vector<engine::Vector3> bases_;
    std::vector<dtObstacleRef> refs_;
    float radius_;
    float height_;
};

}  // namespace bench
