#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"

namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::Vector3;

constexpr int kAgents = 50;
constexpr int kObstacles = 20;
constexpr float kArena = 60.0f;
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

// A 60 x 60 floor with four pillars, 50 agents and 20 enemy-sized obstacles, half of them on.
struct Arena {
    Arena() {
        Box(Vector3(0, -0.5f, 0), Vector3(kArena, 1, kArena));
        for (Vector3 pillar : {Vector3(-12, 1, -12), Vector3(12, 1, -12), Vector3(-12, 1, 12), Vector3(12, 1, 12)}) {
            Box(pillar, Vector3(4, 2, 4));
        }
        surface = &GameObject::Create("Surface").AddComponent<engine::NavMeshSurface>();
        surface->BuildNavMesh();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-kArena * 0.45f, kArena * 0.45f);
        chase = &GameObject::Create("Chase").AddComponent<Chase>();
        for (int i = 0; i < kAgents; ++i) {
            GameObject& object = GameObject::Create("Agent");
            object.transform().SetPosition(OpenGround(random, spread));
            chase->agents.push_back(&object.AddComponent<NavMeshAgent>());
        }
        for (int i = 0; i < kObstacles; ++i) {
            GameObject& object = GameObject::Create("Obstacle");
            object.transform().SetPosition(Vector3(spread(random), 0, spread(random)));
            auto& obstacle = object.AddComponent<NavMeshObstacle>();
            obstacle.center = Vector3(0, 1, 0);
            obstacle.SetRadius(0.5f);
            obstacle.SetHeight(2.0f);
            obstacle.SetEnabled(i % 2 == 0);
            chase->obstacles.push_back(&obstacle);
        }
        app.Tick();
    }

    // A random spot on the mesh, clear of the pillars.
    template <class Spread>
    static Vector3 OpenGround(std::mt19937& random, Spread& spread) {
        engine::NavMeshHit hit;
        for (;;) {
            Vector3 spot(spread(random), 0, spread(random));
            if (engine::NavMesh::SamplePosition(spot, hit, 0.1f, engine::NavMesh::AllAreas)) return hit.position;
        }
    }

    static void Box(Vector3 center, Vector3 size) {
        GameObject& object = GameObject::Create("Box");
        object.transform().SetPosition(center);
        object.AddComponent<engine::NavMeshGeometry>().SetBox(Vector3::zero(), size);
    }

    engine::Application app;
    engine::NavMeshSurface* surface = nullptr;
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
    const dtNavMesh* mesh = arena.app.GetService<engine::NavMeshSystem>().DetourMesh(*arena.surface);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    dtQueryFilter filter;
    const float extents[3] = {1.0f, 2.0f, 1.0f};
    struct Walker {
        dtPolyRef polygon = 0;
        float position[3];
    };
    std::vector<Walker> walkers;
    for (NavMeshAgent* agent : arena.chase->agents) {
        Vector3 p = agent->transform().position();
        Walker walker{0, {p.x, p.y, p.z}};
        query->findNearestPoly(walker.position, extents, &filter, &walker.polygon, walker.position);
        walkers.push_back(walker);
    }
    std::array<dtPolyRef, 512> path;
    std::array<float, 4 * 3> corners;
    std::array<dtPolyRef, 16> visited;
    int frame = 0;
    for (auto _ : state) {
        const Vector3 t = TargetAt(frame++);
        const float target[3] = {t.x, t.y, t.z};
        dtPolyRef targetPolygon = 0;
        float targetPoint[3];
        query->findNearestPoly(target, extents, &filter, &targetPolygon, targetPoint);
        for (Walker& walker : walkers) {
            int count = 0;
            query->findPath(walker.polygon, targetPolygon, walker.position, targetPoint, &filter, path.data(), &count,
                            static_cast<int>(path.size()));
            int cornerCount = 0;
            query->findStraightPath(walker.position, targetPoint, path.data(), count, corners.data(), nullptr, nullptr,
                                    &cornerCount, 4);
            if (cornerCount < 2) continue;
            float step[3] = {corners[3] - walker.position[0], 0.0f, corners[5] - walker.position[2]};
            const float length = std::sqrt(step[0] * step[0] + step[2] * step[2]);
            const float scale = length > 0.0f ? 3.5f * kFrame / length : 0.0f;
            const float goal[3] = {walker.position[0] + step[0] * scale, walker.position[1],
                                   walker.position[2] + step[2] * scale};
            int visitedCount = 0;
            query->moveAlongSurface(walker.polygon, walker.position, goal, &filter, walker.position, visited.data(),
                                    &visitedCount, static_cast<int>(visited.size()));
            if (visitedCount > 0) walker.polygon = visited[static_cast<std::size_t>(visitedCount - 1)];
            query->getPolyHeight(walker.polygon, walker.position, &walker.position[1]);
        }
        benchmark::ClobberMemory();
    }
    dtFreeNavMeshQuery(query);
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_RawDetourChase)->Unit(benchmark::kMicrosecond);

// One obstacle switched on or off and the tiles it touches rebuilt, as the next navigation call does.
void BM_OneObstacleSwitch(benchmark::State& state) {
    Arena arena;
    NavMeshObstacle* obstacle = arena.chase->obstacles.front();
    engine::NavMeshHit hit;
    for (auto _ : state) {
        obstacle->SetEnabled(!obstacle->enabled());
        engine::NavMesh::SamplePosition(Vector3::zero(), hit, 1.0f, engine::NavMesh::AllAreas);
    }
}
BENCHMARK(BM_OneObstacleSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
