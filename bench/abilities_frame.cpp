#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/HeroArena.h"
#include "engine/assets/Resources.h"
#include "engine/core/ObjectQueries.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/enemies/TrainingDummyCharacter.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/BombardmentAbility.h"
#include "game/hero/GhostSummonAbility.h"
#include "game/hero/GhostSummonKillSpreeAbility.h"
#include "game/hero/OrbitalAbility.h"

namespace {

constexpr int kEnemies = 30;
// Enough to outlast 64 frames of every hit; more would only grow the bars' separators.
constexpr float kToughness = 5000.0f;

// The shipped hero among 30 shipped training dummies on a spiral of radius 1.5 to 9 (or, for the
// bookkeeping case, 40 units away, out of every ability's reach), whole frames of the game loop.
struct AbilityField : bench::HeroArena {
    gloam::PlayerCharacter* hero = nullptr;
    gloam::GhostSummonAbility* summon = nullptr;
    std::shared_ptr<gloam::GhostSummonLevel> level = std::make_shared<gloam::GhostSummonLevel>();
    std::vector<gloam::TrainingDummyCharacter*> enemies;
    std::vector<engine::Vector3> places;

    AbilityField(bool abilities, float enemyOffset) {
        engine::GameObject::Create("ObjectPooler").AddComponent<gloam::ObjectPooler>();
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::NavMeshGeometry>().SetBox({}, {120, 1, 120});
        engine::GameObject::Create("Surface").AddComponent<engine::NavMeshSurface>().BuildNavMesh();
        hero = &SpawnHero();
        for (int i = 0; i < kEnemies; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f;
            const float radius = 1.5f + 7.5f * static_cast<float>(i) / kEnemies;
            places.emplace_back(enemyOffset + radius * std::sin(angle), 0.0f, radius * std::cos(angle));
            auto& enemy = *Spawn("prefabs/TrainingDummy").GetComponent<gloam::TrainingDummyCharacter>();
            enemy.transform().SetPosition(places.back());
            enemy.hitPoints = gloam::PointsWithUIStat("HitPoints", kToughness);
            enemies.push_back(&enemy);
        }
        Ticks(2);
        if (abilities) SwitchOnAbilities();
    }

    void SwitchOnAbilities() {
        auto* ring = hero->GetAbility<gloam::OrbitalAbility>();
        auto* bombardment = hero->GetComponent<gloam::BombardmentAbility>();
        for (auto* orbital : bombardment->ActivateBombardmentOrbitals(*bombardment->bombardmentOrbital, 1)) orbital->owner = hero;
        for (int i = 0; i < 3; ++i) {
            auto* orbital = engine::Instantiate(*engine::Resources::Load<engine::GameObject>("Orbitals/Orbital").Get()).GetComponent<gloam::Orbital>();
            orbital->owner = hero;
            ring->orbitals.emplace_back(orbital);
        }
        summon = hero->GetComponentInChildren<gloam::GhostSummonKillSpreeAbility>(true);
        summon->Activate(*hero, level, 3.0f, 5.0f);
    }

    // Heals and puts the enemies back every 64 frames; keeps two ghosts out.
    void Frame() {
        app->Tick();
        if ((++frames & 63) != 0) return;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            enemies[i]->hitPoints.SetCurrentValue(kToughness);
            enemies[i]->transform().SetPosition(places[i]);
        }
        while (summon != nullptr && gloam::GhostSummonAbility::ghostCount() < hero->GhostSummonLimit && summon->TrySummonGhost() != nullptr) {
        }
    }

    // How many objects the scene holds by the end, to show nothing piles up.
    void Report(benchmark::State& state) const {
        state.counters["objects"] = static_cast<double>(engine::FindObjectsOfType<engine::Transform>(true).size());
    }

    long frames = 0;
};

void BM_FightWithoutAbilities(benchmark::State& state) {
    AbilityField field(false, 0.0f);
    for (auto _ : state) field.Frame();
    field.Report(state);
}
BENCHMARK(BM_FightWithoutAbilities);

// Orbitals, a bombardment orbital and two ghosts in the same fight.
void BM_FightWithAbilities(benchmark::State& state) {
    AbilityField field(true, 0.0f);
    for (auto _ : state) field.Frame();
    field.Report(state);
}
BENCHMARK(BM_FightWithAbilities);

// The abilities with every enemy out of their reach: their own bookkeeping and idle scans only.
void BM_AbilitiesIdle(benchmark::State& state) {
    AbilityField field(true, 40.0f);
    for (auto _ : state) field.Frame();
    field.Report(state);
}
BENCHMARK(BM_AbilitiesIdle);

void BM_NoAbilitiesIdle(benchmark::State& state) {
    AbilityField field(false, 40.0f);
    for (auto _ : state) field.Frame();
    field.Report(state);
}
BENCHMARK(BM_NoAbilitiesIdle);

}  // namespace
