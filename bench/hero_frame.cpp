#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "bench/support/HeroArena.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "game/enemies/TrainingDummyCharacter.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/hero/UserMeleeAttack.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kSightMask = 8449;
constexpr float kReach = 2.5f;
constexpr float kArc = 120.0f;
constexpr float kToughness = 1e5f;

// The shipped hero at the origin looking along +z, with 30 shipped training dummies on a spiral of radius 1.5
// to 9 around it (a few inside the swing's reach and arc), healed and put back in place every 64 frames so
// that none dies or drifts away under the pushes.
struct HeroField : bench::HeroArena {
    gloam::PlayerCharacter* hero = nullptr;
    gloam::TargetingModuleBase* module = nullptr;
    gloam::UserMeleeAttack* sword = nullptr;
    std::vector<gloam::TrainingDummyCharacter*> enemies;
    std::vector<engine::Vector3> places;

    HeroField() {
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::NavMeshGeometry>().SetBox({}, {30, 1, 30});
        engine::GameObject::Create("Surface").AddComponent<engine::NavMeshSurface>().BuildNavMesh();
        hero = &SpawnHero();
        for (int i = 0; i < kEnemies; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f;  // golden-angle spiral
            const float radius = 1.5f + 7.5f * static_cast<float>(i) / kEnemies;
            places.emplace_back(radius * std::sin(angle), 0.0f, radius * std::cos(angle));
            auto& enemy = *Spawn("prefabs/TrainingDummy").GetComponent<gloam::TrainingDummyCharacter>();
            enemy.transform().SetPosition(places.back());
            enemy.hitPoints = gloam::PointsWithUIStat("HitPoints", kToughness);
            enemies.push_back(&enemy);
        }
        Ticks(2);
        module = hero->ActiveTargetingModule();
        sword = hero->attackManager->GetActiveMelee();
        NoCriticalRolls(*sword);
    }

    // Every 64 swings, outside the timing: heals and counts the hits taken (to show both sides do the same
    // work), and lets the game run a frame, so what the swings leave behind (tints, texts, routines) ends as it
    // would in play instead of piling up and slowing every later iteration.
    void Frame(benchmark::State& state) {
        if ((++frames & 63) != 0) return;
        state.PauseTiming();
        Ticks(1);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            gloam::TrainingDummyCharacter* enemy = enemies[i];
            hitsTaken += static_cast<long>(std::lround((kToughness - enemy->hitPoints.currentValue()) / 10.0f));
            enemy->hitPoints.SetCurrentValue(kToughness);
            enemy->transform().SetPosition(places[i]);
        }
        state.ResumeTiming();
    }
    void Report(benchmark::State& state) const {
        state.counters["hits/frame"] = static_cast<double>(hitsTaken) / static_cast<double>(frames & ~63L);
    }

    long frames = 0;
    long hitsTaken = 0;
};

// The hero's work in one frame: a full targeting search and one swing with its hits.
void BM_HeroFrame(benchmark::State& state) {
    HeroField field;
    for (auto _ : state) {
        field.module->FocusDirty = true;
        field.module->UpdateClosestEnemy();
        field.sword->PerformAttack(false, false);
        benchmark::DoNotOptimize(field.module->CurrentFocus());
        field.Frame(state);
    }
    field.Report(state);
}
BENCHMARK(BM_HeroFrame);

// The same physics work issued directly: the sight casts the search makes (one per enemy that could still
// beat the best so far), and the swing's reach and arc as one overlap query.
void DirectQueries(HeroField& field, std::array<engine::Ref<engine::Collider>, 64>& buffer, bool hit) {
    const engine::Vector3 from = field.hero->transform().position();
    const float fireHeight = field.hero->FirePosition()->position().y;
    const float middle = field.hero->AgentHeight() / 2.0f;
    float best = std::numeric_limits<float>::max();
    engine::RaycastHit sight;
    for (gloam::TrainingDummyCharacter* enemy : field.enemies) {
        const engine::Vector3 to = enemy->transform().position();
        const float d = engine::Vector3::Distance(to, from);
        if (!(d < best) || d >= 2.5f) continue;
        const engine::Vector3 direction(to.x - from.x, to.y + enemy->AgentHeight() / 2.0f - (from.y + middle), to.z - from.z);
        if (engine::Physics::SphereCast({from.x, fireHeight, from.z}, 0.3f, direction.normalized(), sight, d + 1.0f, kSightMask) &&
            sight.collider.Get() != nullptr && &sight.collider->gameObject() == &enemy->gameObject()) {
            best = d;
        }
    }
    const int count = engine::Physics::OverlapSphereNonAlloc(from, kReach, buffer, 1 << 8);
    const engine::Vector3 forward = field.hero->transform().forward();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = buffer[static_cast<std::size_t>(i)]->gameObject();
        engine::Vector3 offset = object.transform().position() - from;
        if (offset.magnitude() > kReach) continue;
        offset.y = 0.0f;
        if (engine::Vector3::Angle(forward, offset) > kArc / 2.0f || !hit) continue;
        auto* enemy = object.GetComponent<gloam::TrainingDummyCharacter>();
        enemy->TakeDamage(std::make_shared<gloam::Damage>(10.0f), std::nullopt, 1.0f);
    }
    benchmark::DoNotOptimize(best);
}

void BM_DirectQueries(benchmark::State& state) {
    HeroField field;
    std::array<engine::Ref<engine::Collider>, 64> buffer;
    for (auto _ : state) {
        DirectQueries(field, buffer, false);
        field.Frame(state);
    }
}
BENCHMARK(BM_DirectQueries);

// The same, with the same hits dealt through the damage pipeline: what the hero's own code adds on top.
void BM_DirectQueriesAndHits(benchmark::State& state) {
    HeroField field;
    std::array<engine::Ref<engine::Collider>, 64> buffer;
    for (auto _ : state) {
        DirectQueries(field, buffer, true);
        field.Frame(state);
    }
    field.Report(state);
}
BENCHMARK(BM_DirectQueriesAndHits);

}  // namespace
