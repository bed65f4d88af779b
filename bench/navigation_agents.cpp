#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/PillarArena.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"

namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::Vector3;

constexpr int kAgents = 50;
constexpr int kObstacles = 20;
constexpr float kFrame = engine::Application::kDefaultFrameSeconds;

// The hero every agent chases: round and round the middle of the arena.
Vector3 TargetAt(int frame) {
    const float angle = static_cast<float>(frame) * 0.02f;
    return {20.0f * std::cos(angle), 0.0f, 20.0f * std::sin(angle)};
}

// Gives every agent the target as its destination each frame, as the chase state does, and switches
// `switchesPerFrame` obstacles on or off.
class Chase final : public engine::Behaviour {
public:
    void Update() override {
        const Vector3 target = TargetAt(frame++);
        for (NavMeshAgent* agent : agents) agent->SetDestination(target);
        for (int i = 0; i < switchesPerFrame; ++i) {
            NavMeshObstacle* obstacle = obstacles[static_cast<std::size_t>(next++ % obstacles.size())];
            obstacle->SetEnabled(!obstacle->enabled());
        }
    }

    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    int switchesPerFrame = 0;
    int frame = 0;
    int next = 0;
};

// The pillar arena with 50 agents and 20 enemy-sized obstacles, half of them on.
struct Arena {
    Arena() {
        chase = &GameObject::Create("Chase").AddComponent<Chase>();
        for (int i = 0; i < kAgents; ++i) {
            GameObject& object = GameObject::Create("Agent");
            object.transform().SetPosition(floor.OpenGround());
            chase->agents.push_back(&object.AddComponent<NavMeshAgent>());
        }
        for (int i = 0; i < kObstacles; ++i) {
            GameObject& object = GameObject::Create("Obstacle");
            object.transform().SetPosition(floor.AnyGround());
            auto& obstacle = object.AddComponent<NavMeshObstacle>();
            obstacle.center = Vector3(0, 1, 0);
            obstacle.SetRadius(0.5f);
            obstacle.SetHeight(2.0f);
            obstacle.SetEnabled(i % 2 == 0);
            chase->obstacles.push_back(&obstacle);
        }
        app.Tick();
    }

    engine::Application app;
    bench::PillarArena floor{false};
    Chase* chase = nullptr;
};

void RunChase(benchmark::State& state, int switchesPerFrame) {
    Arena arena;
    arena.chase->switchesPerFrame = switchesPerFrame;
    for (auto _ : state) arena.app.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * kAgents);
}

// A whole frame: 50 agents re-pathing to the moving target, following, parting; two obstacle switches.
void BM_ChaseFrameWithSwitchingObstacles(benchmark::State& state) { RunChase(state, 2); }
BENCHMARK(BM_ChaseFrameWithSwitchingObstacles)->Unit(benchmark::kMicrosecond);

// The same frame with the obstacles standing still.
void BM_ChaseFrameWithStillObstacles(benchmark::State& state) { RunChase(state, 0); }
BENCHMARK(BM_ChaseFrameWithStillObstacles)->Unit(benchmark::kMicrosecond);

// The Detour calls those agents make, on the same mesh, without the engine: per agent a path to the target,
// its first corners and one step along the surface. The ratio of the frame with still obstacles to this one
// is what the engine's agents add.
void BM_RawDetourChase(benchmark::State& state) {
    Arena arena;
    const dtNavMesh* mesh = arena.app.GetService<engine::NavMeshSystem>().DetourMesh(*arena.floor.surface);
    std::vector<Vector3> starts;
    for (NavMeshAgent* agent : arena.chase->agents) starts.push_back(agent->transform().position());
    bench::DetourChase walkers(mesh, starts);
    int frame = 0;
    for (auto _ : state) {
        walkers.SetTarget(TargetAt(frame++));
        for (std::size_t i = 0; i < walkers.Count(); ++i) walkers.Step(i, 3.5f, kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_RawDetourChase)->Unit(benchmark::kMicrosecond);

// The Detour and tile-cache calls the frame with switching obstacles makes, without the engine: per walker a
// path, then two obstacles switched and their tiles rebuilt, then per walker its place found again where its
// tile was rebuilt, a new path where its old one crosses a rebuilt tile, its first corners and one step. The
// obstacles are the engine's, carved the way it carves them, switched beside the engine's own.
void BM_RawDetourChaseWithSwitchingObstacles(benchmark::State& state) {
    Arena arena;
    std::shared_ptr<engine::NavMeshData> data =
        arena.app.GetService<engine::NavMeshSystem>().Data(*arena.floor.surface);
    const engine::NavMeshBuildSettings& settings = data->settings();
    std::vector<Vector3> bases;
    for (NavMeshObstacle* obstacle : arena.chase->obstacles) {
        bases.push_back(obstacle->transform().position() - Vector3(0, settings.agentClimb, 0));
    }
    const float radius = 0.5f + settings.agentRadius + settings.cellSize();
    bench::DetourObstacles obstacles(data->detourTileCache(), data->detourMesh(), bases, radius,
                                     2.0f + settings.agentClimb);
    std::vector<Vector3> starts;
    for (NavMeshAgent* agent : arena.chase->agents) starts.push_back(agent->transform().position());
    bench::DetourChase walkers(&data->detourMesh(), starts);
    int frame = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        walkers.SetTarget(TargetAt(frame++));
        walkers.PlanAll();
        for (int i = 0; i < 2; ++i) obstacles.Switch(next++ % obstacles.Count());
        obstacles.Rebuild();
        for (std::size_t i = 0; i < walkers.Count(); ++i) walkers.FollowPlan(i, 3.5f, kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_RawDetourChaseWithSwitchingObstacles)->Unit(benchmark::kMicrosecond);

// One obstacle switched on or off and the tiles it touches rebuilt at the next navigation step, in frames
// without agents: about what each switch adds to the chase frame.
void BM_OneObstacleSwitch(benchmark::State& state) {
    Arena arena;
    for (NavMeshAgent* agent : arena.chase->agents) agent->SetEnabled(false);
    NavMeshObstacle* obstacle = arena.chase->obstacles.front();
    for (auto _ : state) {
        obstacle->SetEnabled(!obstacle->enabled());
        arena.app.Tick(kFrame);
    }
}

// The same frames without the switch: what the frame costs without agents and rebuilds.
void BM_FrameWithoutAgentsOrSwitches(benchmark::State& state) {
    Arena arena;
    for (NavMeshAgent* agent : arena.chase->agents) agent->SetEnabled(false);
    for (auto _ : state) arena.app.Tick(kFrame);
}
BENCHMARK(BM_FrameWithoutAgentsOrSwitches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneObstacleSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
