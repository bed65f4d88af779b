#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kArena = 60.0f;
constexpr float kFrame = engine::Application::kDefaultFrameSeconds;
constexpr int kHeroLayer = 9;
// A crab's hit frame comes every 0.45 s of a swing.
constexpr int kFramesPerSwing = 27;

// Walks the hero round the middle of the arena, as a player would keep moving through a fight.
class HeroPath final : public engine::Behaviour {
public:
    void Update() override { transform().SetPosition(At(frame++)); }
    static Vector3 At(int frame) {
        const float angle = static_cast<float>(frame) * 0.004f;
        return {6.0f * std::cos(angle), 0.0f, 6.0f * std::sin(angle)};
    }
    int frame = 0;
};

// A 60 x 60 arena with four pillars, the hero, and `crabs` crabs from the authored prefab spread over it.
struct Encounter {
    explicit Encounter(int crabs) : app(Options()) {
        GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
        Box(Vector3(0, -0.5f, 0), Vector3(kArena, 1, kArena));
        for (Vector3 pillar : {Vector3(-12, 1, -12), Vector3(12, 1, -12), Vector3(-12, 1, 12), Vector3(12, 1, 12)}) {
            Box(pillar, Vector3(4, 2, 4));
        }
        surface = &GameObject::Create("Surface").AddComponent<engine::NavMeshSurface>();
        surface->BuildNavMesh();
        GameObject& heroObject = GameObject::Create("Hero");
        heroObject.tag = "Player";
        heroObject.SetLayer(kHeroLayer);
        heroObject.transform().SetPosition(HeroPath::At(0));
        auto& hero = heroObject.AddComponent<gloam::PlayerCharacter>();
        hero.hitPoints = gloam::PointsWithUIStat("HitPoints", 1e12f);
        auto& collider = heroObject.AddComponent<engine::SphereCollider>();
        collider.SetCenter(Vector3(0, 1, 0));
        collider.SetRadius(0.5f);
        heroObject.AddComponent<HeroPath>();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-kArena * 0.45f, kArena * 0.45f);
        GameObject& crab = app.GetService<engine::AssetDatabase>().LoadPrefab("prefabs/Crab");
        crab.GetComponent<gloam::EnemyCharacter>()->visibilityRange = kArena * 2;
        for (int i = 0; i < crabs; ++i) {
            GameObject& copy = engine::Instantiate(crab, OpenGround(random, spread), engine::Quaternion::identity());
            enemies.push_back(copy.GetComponent<gloam::EnemyCharacter>());
        }
        // Into the fight: everyone has seen the hero and closed in.
        for (int i = 0; i < 120; ++i) app.Tick(kFrame);
    }

    static engine::ApplicationOptions Options() {
        engine::ApplicationOptions options;
        options.contentPath = std::string(GLOAM_SOURCE_DIR) + "/content";
        return options;
    }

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
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    }

    engine::Application app;
    engine::NavMeshSurface* surface = nullptr;
    std::vector<gloam::EnemyCharacter*> enemies;
};

void RunEncounter(benchmark::State& state) {
    const int crabs = static_cast<int>(state.range(0));
    Encounter encounter(crabs);
    for (auto _ : state) encounter.app.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * crabs);
}

// A whole frame of the fight: every crab ticks its machine (chasing re-paths to the hero each frame, or
// swings), its agent follows and is parted from the others, it casts its sight line; swings query their box.
void BM_EncounterFrame(benchmark::State& state) { RunEncounter(state); }
BENCHMARK(BM_EncounterFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

// The floor of that work issued directly: per crab the Detour path, corners and step along the surface, one
// sight ray cast, and for a crab within reach one box overlap per swing.
void BM_RawEncounterFloor(benchmark::State& state) {
    const int crabs = static_cast<int>(state.range(0));
    Encounter encounter(crabs);
    const dtNavMesh* mesh = encounter.app.GetService<engine::NavMeshSystem>().DetourMesh(*encounter.surface);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    dtQueryFilter filter;
    const float extents[3] = {1.0f, 2.0f, 1.0f};
    struct Walker {
        dtPolyRef polygon = 0;
        float position[3];
    };
    std::vector<Walker> walkers;
    for (gloam::EnemyCharacter* enemy : encounter.enemies) {
        Vector3 p = enemy->transform().position();
        Walker walker{0, {p.x, p.y, p.z}};
        query->findNearestPoly(walker.position, extents, &filter, &walker.polygon, walker.position);
        walkers.push_back(walker);
    }
    std::array<dtPolyRef, 512> path;
    std::array<float, 4 * 3> corners;
    std::array<dtPolyRef, 16> visited;
    std::array<engine::Ref<engine::Collider>, 32> hits;
    const int sightMask = 1 | (1 << kHeroLayer);
    int frame = 0;
    for (auto _ : state) {
        const Vector3 t = HeroPath::At(frame++);
        const float target[3] = {t.x, t.y, t.z};
        dtPolyRef targetPolygon = 0;
        float targetPoint[3];
        query->findNearestPoly(target, extents, &filter, &targetPolygon, targetPoint);
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            Walker& walker = walkers[i];
            const Vector3 at(walker.position[0], walker.position[1], walker.position[2]);
            benchmark::DoNotOptimize(engine::Physics::Linecast(at + Vector3(0, 0.5f, 0), t + Vector3(0, 1, 0), sightMask));
            if (Vector3::Distance(at, t) <= 2.0f) {
                if ((frame + static_cast<int>(i)) % kFramesPerSwing == 0) {
                    benchmark::DoNotOptimize(engine::Physics::OverlapBoxNonAlloc(at + Vector3(0, 0.5f, 1), Vector3(0.75f, 0.5f, 1), hits,
                                                                                 engine::Quaternion::identity(), 1 << kHeroLayer));
                }
                continue;
            }
            int count = 0;
            query->findPath(walker.polygon, targetPolygon, walker.position, targetPoint, &filter, path.data(), &count,
                            static_cast<int>(path.size()));
            int cornerCount = 0;
            query->findStraightPath(walker.position, targetPoint, path.data(), count, corners.data(), nullptr, nullptr,
                                    &cornerCount, 4);
            if (cornerCount < 2) continue;
            float step[3] = {corners[3] - walker.position[0], 0.0f, corners[5] - walker.position[2]};
            const float length = std::sqrt(step[0] * step[0] + step[2] * step[2]);
            const float scale = length > 0.0f ? 3.0f * kFrame / length : 0.0f;
            const float goal[3] = {walker.position[0] + step[0] * scale, walker.position[1], walker.position[2] + step[2] * scale};
            int visitedCount = 0;
            query->moveAlongSurface(walker.polygon, walker.position, goal, &filter, walker.position, visited.data(),
                                    &visitedCount, static_cast<int>(visited.size()));
            if (visitedCount > 0) walker.polygon = visited[static_cast<std::size_t>(visitedCount - 1)];
            query->getPolyHeight(walker.polygon, walker.position, &walker.position[1]);
        }
        benchmark::ClobberMemory();
    }
    dtFreeNavMeshQuery(query);
    state.SetItemsProcessed(state.iterations() * crabs);
}
BENCHMARK(BM_RawEncounterFloor)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
