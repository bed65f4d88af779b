#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshQuery.h"

class dtNavMesh;

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;
class NavMeshSurface;

// The engine side of navigation: the built meshes of the surfaces, carving by obstacles, and the agents,
// which move once a frame in the Update phase. Meshes waiting to be built, holes cut or moved by obstacles
// and agents waiting for a mesh are brought up to date only at fixed points: this system's step, the end of
// a scene load and an explicit build. Queries never change anything, so the world is the same whoever asked
// what. The one exception is made by the game itself: an agent switched on opens the holes of obstacles
// switched off before it and of its own object's obstacle, so it never stands in a hole of its own.
class NavMeshSystem final : public FrameSystem {
public:
    explicit NavMeshSystem(Application& app);
    ~NavMeshSystem() override;

    // A surface is built when its scene has loaded, or at the first use before that.
    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    // Throws std::invalid_argument for bad settings or geometry; the old mesh then stays.
    void BuildNow(NavMeshSurface& surface);
    bool HasData(const NavMeshSurface& surface) const;
    // For measurements against plain Detour; null without a mesh.
    const dtNavMesh* DetourMesh(const NavMeshSurface& surface) const;
    std::shared_ptr<NavMeshData> Data(const NavMeshSurface& surface) const;

    // Agents and obstacles announce themselves while active and enabled.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    // An obstacle or an agent beside one changed; carving is worked out again at the next step.
    void CarvingChanged() { carvingDirty_ = true; }

    // Rises whenever a mesh is built or removed, so agents that found none may look again.
    std::uint32_t meshEpoch() const { return meshEpoch_; }
    bool hasMeshes() const;

    struct Located {
        std::shared_ptr<NavMeshData> data;
        NavMeshPoint point;
    };
    // The nearest point within the endpoint box of a mesh, over all meshes.
    std::optional<Located> Locate(Vector3 point, int areaMask);
    // The nearest point by 3D distance over all meshes.
    std::optional<Located> Nearest(Vector3 point, float maxDistance, int areaMask);

    float avoidancePredictionTime() const { return avoidancePredictionTime_; }
    void SetAvoidancePredictionTime(float seconds);

private:
    struct SurfaceEntry {
        Ref<NavMeshSurface> surface;
        std::shared_ptr<NavMeshData> data;
        bool pending = true;
    };
    struct ObstacleEntry {
        Ref<NavMeshObstacle> obstacle;
        std::uint64_t key = 0;
    };

    SurfaceEntry* Find(const NavMeshSurface& surface);
    const SurfaceEntry* Find(const NavMeshSurface& surface) const;
    void Replace(SurfaceEntry& entry, std::shared_ptr<NavMeshData> data);
    template <class Search>
    std::optional<Located> Closest(Vector3 point, Search&& search);
    void Build(NavMeshSurface& surface);
    void ApplyChanges();
    void BuildPending();
    void PlaceAgents();
    void OpenHolesFor(const NavMeshAgent& agent);
    void ReconcileCarving();
    void FlushCarving();
    void OnFrame() override;
    void SeparateAgents(const std::vector<NavMeshAgent*>& agents);

    Application& app_;
    int sceneLoadedId_ = 0;
    std::vector<SurfaceEntry> surfaces_;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<ObstacleEntry> obstacles_;
    bool pendingSurfaces_ = false;
    bool carvingDirty_ = false;
    bool placeAgents_ = false;
    std::uint32_t meshEpoch_ = 0;
    float avoidancePredictionTime_ = 2.0f;
};

}  // namespace engine
