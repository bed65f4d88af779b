#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/PillarArena.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kArena = bench::PillarArena::kSize;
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

// The pillar arena, the hero, and `crabs` crabs from the authored prefab spread over it.
struct Encounter {
    explicit Encounter(int crabs) : app(Options()) {
        GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
        arena.emplace(true);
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
        GameObject& crab = app.GetService<engine::AssetDatabase>().LoadPrefab("prefabs/Crab");
        crab.GetComponent<gloam::EnemyCharacter>()->visibilityRange = kArena * 2;
        for (int i = 0; i < crabs; ++i) {
            GameObject& copy = engine::Instantiate(crab, arena->OpenGround(), engine::Quaternion::identity());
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

    engine::Application app;
    std::optional<bench::PillarArena> arena;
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
    const dtNavMesh* mesh = encounter.app.GetService<engine::NavMeshSystem>().DetourMesh(*encounter.arena->surface);
    std::vector<Vector3> starts;
    for (gloam::EnemyCharacter* enemy : encounter.enemies) starts.push_back(enemy->transform().position());
    bench::DetourChase walkers(mesh, starts);
    std::array<engine::Ref<engine::Collider>, 32> hits;
    const int sightMask = 1 | (1 << kHeroLayer);
    int frame = 0;
    for (auto _ : state) {
        const Vector3 t = HeroPath::At(frame++);
        walkers.SetTarget(t);
        for (std::size_t i = 0; i < walkers.Count(); ++i) {
            const Vector3 at = walkers.Position(i);
            benchmark::DoNotOptimize(engine::Physics::Linecast(at + Vector3(0, 0.5f, 0), t + Vector3(0, 1, 0), sightMask));
            if (Vector3::Distance(at, t) <= 2.0f) {
                if ((frame + static_cast<int>(i)) % kFramesPerSwing == 0) {
                    benchmark::DoNotOptimize(engine::Physics::OverlapBoxNonAlloc(at + Vector3(0, 0.5f, 1), Vector3(0.75f, 0.5f, 1), hits,
                                                                                 engine::Quaternion::identity(), 1 << kHeroLayer));
                }
                continue;
            }
            walkers.Step(i, 3.0f, kFrame);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * crabs);
}
BENCHMARK(BM_RawEncounterFloor)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
