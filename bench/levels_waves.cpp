#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/WaveSpawn.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = engine::Application::kDefaultFrameSeconds;
constexpr int kCrabs = 30;
// A wave spreads its points over 3 s and each crab follows its particles 0.5 s later; the fight is cut
// short at frame 230 and the dead are gone 150 frames after.
constexpr int kSpawnFrames = 230;
constexpr int kClearFrames = 150;
constexpr int kCycleFrames = kSpawnFrames + kClearFrames;

// A 40 x 40 arena, a hero that cannot die, and 30 spawn points in a 6 x 5 grid ahead of it.
struct Arena {
    Arena() : app(Options()) {
        GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().SetPosition(Vector3(0, -0.5f, 0));
        floor.AddComponent<engine::NavMeshGeometry>().SetBox(Vector3::zero(), Vector3(40, 1, 40));
        floor.AddComponent<engine::BoxCollider>().SetSize(Vector3(40, 1, 40));
        GameObject::Create("Surface").AddComponent<engine::NavMeshSurface>().BuildNavMesh();
        GameObject& heroObject = GameObject::Create("Hero");
        heroObject.tag = "Player";
        heroObject.SetLayer(9);
        heroObject.transform().SetPosition(Vector3(0, 0, -10));
        heroObject.AddComponent<gloam::PlayerCharacter>().hitPoints = gloam::PointsWithUIStat("HitPoints", 1e12f);
        heroObject.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        crab = &app.GetService<engine::AssetDatabase>().LoadPrefab("prefabs/Crab");
        for (int i = 0; i < kCrabs; ++i) {
            GameObject& point = GameObject::Create("Point");
            point.transform().SetPosition(Vector3(-7.5f + 3.0f * static_cast<float>(i % 6), 0, 2.0f + 3.0f * static_cast<float>(i / 6)));
            points.push_back(&point.transform());
        }
        app.Tick(kFrame);
    }

    static engine::ApplicationOptions Options() {
        engine::ApplicationOptions options;
        options.contentPath = std::string(GLOAM_SOURCE_DIR) + "/content";
        return options;
    }

    void KillAll() {
        for (auto* enemy : engine::FindObjectsOfType<gloam::EnemyCharacter>()) {
            if (!enemy->IsDead()) enemy->Kill();
        }
    }

    engine::Application app;
    GameObject* crab = nullptr;
    std::vector<engine::Transform*> points;
};

// One encounter, from the trigger to the last dead crab gone: the spawner's sequences, its member lists and
// events on top of the crabs' own frames.
void BM_WaveOfThirtySpawnedAndCleared(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& object = GameObject::Create("Waves");
        auto& spawner = object.AddComponent<gloam::WaveSpawn>();
        spawner.maxSpawnDelay = 0.0f;
        auto& wave = spawner.waves.emplace_back();
        for (engine::Transform* point : arena.points) wave.points.push_back({*point, *arena.crab, {}, 100, {}});
        arena.app.Tick(kFrame);
        state.ResumeTiming();
        spawner.BeginSpawning();
        for (int frame = 0; frame < kSpawnFrames; ++frame) arena.app.Tick(kFrame);
        arena.KillAll();
        for (int frame = 0; frame < kClearFrames; ++frame) arena.app.Tick(kFrame);
        state.PauseTiming();
        if (!spawner.ClearedAllWaves()) state.SkipWithError("the wave was not cleared");
        engine::Object::Destroy(object);
        arena.app.Tick(kFrame);
        state.ResumeTiming();
    }
    state.counters["left"] = static_cast<double>(engine::FindObjectsOfType<gloam::EnemyCharacter>().size());
    state.SetItemsProcessed(state.iterations() * kCycleFrames);
}
BENCHMARK(BM_WaveOfThirtySpawnedAndCleared)->Unit(benchmark::kMillisecond);

// The same thirty crabs made at the same frames without a spawner, killed at the same frame: the enemies'
// own cost, against which the spawner's share is read.
void BM_ThirtyCrabsPlacedAndKilled(benchmark::State& state) {
    Arena arena;
    std::vector<int> dueFrame;
    for (int i = 0; i < kCrabs; ++i) {
        float due = 3.0f * static_cast<float>(i) / static_cast<float>(kCrabs - 1) + 0.5f;
        dueFrame.push_back(static_cast<int>(due / kFrame));
    }
    for (auto _ : state) {
        for (int frame = 0; frame < kSpawnFrames; ++frame) {
            for (int i = 0; i < kCrabs; ++i) {
                if (dueFrame[static_cast<std::size_t>(i)] != frame) continue;
                // Facing the hero, level, as the spawn sequence turns them.
                Vector3 at = arena.points[static_cast<std::size_t>(i)]->position();
                Vector3 toHero(-at.x, 0, -10.0f - at.z);
                engine::Instantiate(*arena.crab, at, engine::Quaternion::LookRotation(toHero));
            }
            arena.app.Tick(kFrame);
        }
        arena.KillAll();
        for (int frame = 0; frame < kClearFrames; ++frame) arena.app.Tick(kFrame);
    }
    state.counters["left"] = static_cast<double>(engine::FindObjectsOfType<gloam::EnemyCharacter>().size());
    state.SetItemsProcessed(state.iterations() * kCycleFrames);
}
BENCHMARK(BM_ThirtyCrabsPlacedAndKilled)->Unit(benchmark::kMillisecond);

}  // namespace
