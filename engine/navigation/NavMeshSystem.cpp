/*
 * Owns the meshes of the enabled surfaces and keeps holes and agents in line with them. Components
 * register themselves, which mostly just sets flags; ApplyChanges then does the work when a scene
 * has loaded, after a direct build and on each frame. Point lookups ask each mesh and keep the
 * closest answer, together with shared ownership of its data. After applying changes, a frame
 * advances the agents, pushes them apart and lets them finish.
 */
#include "engine/navigation/NavMeshSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/AgentSeparation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSourceCollector.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

NavMeshSystem::NavMeshSystem(Application& app) : FrameSystem(app, ScheduledSlot("NavMeshSystem")), app_(app) {
    sceneLoadedId_ = app.sceneManager().sceneLoaded.Add([this](Scene&, LoadSceneMode) { ApplyChanges(); });
}

NavMeshSystem::~NavMeshSystem() {
    // The handler captures `this`, so it must be gone before the system is.
    app_.sceneManager().sceneLoaded.Remove(sceneLoadedId_);
}

// The result points into `surfaces_` and becomes invalid once a surface is added or removed.
NavMeshSystem::SurfaceEntry* NavMeshSystem::Find(const NavMeshSurface& surface) {
    auto it = std::find_if(surfaces_.begin(), surfaces_.end(),
                           [&](const SurfaceEntry& entry) { return entry.surface.Get() == &surface; });
    return it == surfaces_.end() ? nullptr : &*it;
}

const NavMeshSystem::SurfaceEntry* NavMeshSystem::Find(const NavMeshSurface& surface) const {
    return const_cast<NavMeshSystem*>(this)->Find(surface);
}

void NavMeshSystem::AddSurface(NavMeshSurface& surface) {
    if (Find(surface) != nullptr) return;
    // The surface is only queued here; ApplyChanges builds it later. A surface that is already
    // registered is left as it is.
    surfaces_.push_back({Ref<NavMeshSurface>(surface), nullptr, true});
    pendingSurfaces_ = true;
}

void NavMeshSystem::RemoveSurface(NavMeshSurface& surface) {
    SurfaceEntry* entry = Find(surface);
    if (entry == nullptr) return;
    // The mesh has to be retired while the entry still exists. The pointer difference then gives
    // the index to erase.
    Replace(*entry, nullptr);
    surfaces_.erase(surfaces_.begin() + (entry - surfaces_.data()));
}

void NavMeshSystem::Build(NavMeshSurface& surface) {
    SurfaceEntry* entry = Find(surface);
    if (entry == nullptr) return;
    // Cleared before anything can throw, so a surface with bad settings is not tried again every
    // frame. Its earlier mesh stays in place if the build throws.
    entry->pending = false;
    if (!NavMeshAreas::IsValid(surface.defaultArea)) {
        throw std::invalid_argument(fmt::format("{}: defaultArea {} is outside 0-{}", surface.DebugName(),
                                                surface.defaultArea, NavMeshAreas::kCount - 1));
    }
    std::vector<NavMeshBuildSource> sources =
        CollectNavMeshSources(surface.gameObject().scene(), surface.layerMask, surface.defaultArea);
    std::shared_ptr<NavMeshData> data;
    try {
        data = BuildNavMeshData(surface.settings, sources);
    } catch (const std::invalid_argument& e) {
        // Thrown again with the surface's name in front, because the builder is given only
        // settings and sources.
        throw std::invalid_argument(surface.DebugName() + ": " + e.what());
    }
    if (!data) Log::Warning(surface.DebugName() + " found no walkable geometry for a navigation mesh");
    // Also runs with null data: a build that finds no walkable geometry removes the earlier mesh.
    Replace(*entry, std::move(data));
}

// Carves and places agents before returning, so the caller can use the new mesh at once. Errors
// reach the caller here, whereas BuildPending logs them.
void NavMeshSystem::BuildNow(NavMeshSurface& surface) {
    Build(surface);
    ApplyChanges();
}

std::shared_ptr<NavMeshData> NavMeshSystem::Data(const NavMeshSurface& surface) const {
    const SurfaceEntry* entry = Find(surface);
    return entry != nullptr ? entry->data : nullptr;
}

bool NavMeshSystem::HasData(const NavMeshSurface& surface) const {
    const SurfaceEntry* entry = Find(surface);
    return entry != nullptr && entry->data != nullptr;
}

// A plain pointer without ownership, to be used only while the surface keeps this mesh.
const dtNavMesh* NavMeshSystem::DetourMesh(const NavMeshSurface& surface) const {
    const SurfaceEntry* entry = Find(surface);
    return entry != nullptr && entry->data ? &entry->data->detourMesh() : nullptr;
}

void NavMeshSystem::Replace(SurfaceEntry& entry, std::shared_ptr<NavMeshData> data) {
    // Earlier lookup results may share ownership of the old data, so it can outlive this entry; it
    // is retired before the entry lets go.
    if (entry.data) entry.data->Retire();
    entry.data = std::move(data);
    ++meshEpoch_;
    // A new mesh starts without holes, and agents off a mesh may find a place on it.
    carvingDirty_ = true;
    placeAgents_ = true;
}

bool NavMeshSystem::hasMeshes() const {
    return std::any_of(surfaces_.begin(), surfaces_.end(), [](const SurfaceEntry& entry) { return entry.data; });
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent) {
    agents_.emplace_back(agent);
    // An obstacle on the same object must stop carving, and the next reconcile has to see that.
    carvingDirty_ = true;
    OpenHolesFor(agent);
}

void NavMeshSystem::OpenHolesFor(const NavMeshAgent& agent) {
    // An obstacle beside an active agent carves nothing: its hole goes before the agent looks for its place.
    for (const ObstacleEntry& entry : obstacles_) {
        const NavMeshObstacle* obstacle = entry.obstacle.Get();
        if (obstacle == nullptr || &obstacle->gameObject() != &agent.gameObject()) continue;
        for (SurfaceEntry& surface : surfaces_) {
            if (surface.data) surface.data->Uncarve(entry.key);
        }
    }
    // Holes of obstacles switched off since the last step are only queued until this flush.
    FlushCarving();
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent) {
    // References to agents that no longer exist are swept out in the same pass.
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& entry) { return entry.Get() == &agent || !entry; });
    carvingDirty_ = true;
}

void NavMeshSystem::AddObstacle(NavMeshObstacle& obstacle) {
    // The key is stored beside the reference so that the hole can still be found and removed when
    // the obstacle itself is gone.
    obstacles_.push_back({Ref<NavMeshObstacle>(obstacle), obstacle.handle().ToId()});
    carvingDirty_ = true;
}

void NavMeshSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    const std::uint64_t key = obstacle.handle().ToId();
    for (SurfaceEntry& entry : surfaces_) {
        if (entry.data) entry.data->Uncarve(key);
    }
    std::erase_if(obstacles_, [&](const ObstacleEntry& entry) { return entry.key == key; });
}

// The order matters: a build sets the flags for carving and placement, holes must be cut before
// agents look for a place, and the flush turns queued changes into mesh. The flush runs even
// without the flag, since RemoveObstacle queues removals without setting it.
void NavMeshSystem::ApplyChanges() {
    if (pendingSurfaces_) BuildPending();
    if (carvingDirty_) ReconcileCarving();
    FlushCarving();
    if (placeAgents_) PlaceAgents();
}

void NavMeshSystem::PlaceAgents() {
    placeAgents_ = false;
    // Iterates over a copy, so agents may be added or removed while Ready runs. The flag is
    // cleared first, so a request made meanwhile is kept for the next pass.
    for (const Ref<NavMeshAgent>& ref : std::vector<Ref<NavMeshAgent>>(agents_)) {
        NavMeshAgent* agent = ref.Get();
        if (agent != nullptr && !agent->isOnNavMesh()) agent->Ready();
    }
}

void NavMeshSystem::BuildPending() {
    pendingSurfaces_ = false;
    // Goes by index and reads the size anew each time, so the loop tolerates a list that changes
    // during a build. A failing surface is logged and the others are still built.
    for (std::size_t i = 0; i < surfaces_.size(); ++i) {
        NavMeshSurface* surface = surfaces_[i].surface.Get();
        if (!surfaces_[i].pending || surface == nullptr) continue;
        try {
            Build(*surface);
        } catch (const std::exception& e) {
            Log::Error(std::string("Building a navigation mesh failed: ") + e.what());
        }
    }
}

void NavMeshSystem::ReconcileCarving() {
    carvingDirty_ = false;
    for (const ObstacleEntry& entry : obstacles_) {
        const NavMeshObstacle* obstacle = entry.obstacle.Get();
        std::optional<CarveShape> shape = obstacle != nullptr ? obstacle->CarvingShape() : std::nullopt;
        for (SurfaceEntry& surface : surfaces_) {
            if (!surface.data) continue;
            if (!shape) {
                surface.data->Uncarve(entry.key);
                continue;
            }
            const CarveShape* carved = surface.data->CarvedShape(entry.key);
            // Compares with the shape last carved, not with last frame's, so slow movement adds
            // up. With a threshold of 0.1 and steps of 0.04, the offsets 0.04 and 0.08 are ignored
            // and 0.12 carves again.
            if (carved == nullptr || shape->DiffersFrom(*carved, obstacle->carvingMoveThreshold)) {
                surface.data->Carve(entry.key, *shape);
            }
        }
    }
}

void NavMeshSystem::FlushCarving() {
    for (SurfaceEntry& entry : surfaces_) {
        if (entry.data) entry.data->Flush();
    }
}

template <class Search>
std::optional<NavMeshSystem::Located> NavMeshSystem::Closest(Vector3 point, Search&& search) {
    std::optional<Located> best;
    float bestSqr = 0.0f;
    for (const SurfaceEntry& entry : surfaces_) {
        if (!entry.data) continue;
        std::optional<NavMeshPoint> found = search(*entry.data);
        if (!found) continue;
        const float distanceSqr = (found->position - point).sqrMagnitude();
        // On equal distance the surface registered earlier wins.
        if (best && distanceSqr >= bestSqr) continue;
        best = Located{entry.data, *found};
        bestSqr = distanceSqr;
    }
    return best;
}

std::optional<NavMeshSystem::Located> NavMeshSystem::Locate(Vector3 point, int areaMask) {
    return Closest(point, [&](const NavMeshData& data) { return data.query().Locate(point, areaMask); });
}

std::optional<NavMeshSystem::Located> NavMeshSystem::Nearest(Vector3 point, float maxDistance, int areaMask) {
    return Closest(point, [&](const NavMeshData& data) { return data.query().Nearest(point, maxDistance, areaMask); });
}

void NavMeshSystem::SetAvoidancePredictionTime(float seconds) {
    // The finite test is needed for NaN as well, which would pass the comparison with 0.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(fmt::format("avoidancePredictionTime must be 0 or more seconds (got {})", seconds));
    }
    avoidancePredictionTime_ = seconds;
}

void NavMeshSystem::OnFrame() {
    // Obstacles may have moved since the last frame.
    carvingDirty_ = true;
    ApplyChanges();
    const float deltaTime = Time::deltaTime();
    std::vector<NavMeshAgent*> placed;
    // All agents advance before any is pushed, so separation sees everyone's position for this
    // frame. Only those whose Advance returns true take part in the later steps.
    for (const Ref<NavMeshAgent>& ref : std::vector<Ref<NavMeshAgent>>(agents_)) {
        NavMeshAgent* agent = ref.Get();
        if (agent != nullptr && agent->Advance(deltaTime)) placed.push_back(agent);
    }
    SeparateAgents(placed);
    for (NavMeshAgent* agent : placed) agent->FinishFrame(deltaTime);
}

void NavMeshSystem::SeparateAgents(const std::vector<NavMeshAgent*>& agents) {
    if (agents.size() < 2) return;
    std::vector<SeparationBody> bodies;
    bodies.reserve(agents.size());
    for (const NavMeshAgent* agent : agents) bodies.push_back(agent->Body());
    // The pushes are computed from one snapshot of all bodies before anyone is nudged, so moving
    // one agent does not alter another's push. Push i belongs to agent i.
    std::vector<Vector3> pushes = SeparationPushes(bodies);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        if (pushes[i].sqrMagnitude() > 0.0f) agents[i]->Nudge(pushes[i]);
    }
}

}  // namespace engine
