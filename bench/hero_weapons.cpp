#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "bench/support/HeroArena.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/TargetCharacter.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttackNStrikeRockets.h"
#include "game/hero/UserShotgunAlternateAttack.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kRockets = 8;
constexpr int kPellets = 5;
// Frames until every rocket of a volley has landed (1 s of air time), and every pellet has hit or vanished.
constexpr int kVolleyFrames = 70;
constexpr int kBlastFrames = 40;
constexpr float kToughness = 1e6f;
constexpr float kBlastRadius = 3.0f;

// The shipped hero at the origin looking along +z, its attacks held back (the benchmarks fire by hand), and
// 30 enemies in a block 6 to 12 units ahead, on a floor that ends the rockets' flights.
struct WeaponField : bench::HeroArena {
    gloam::PlayerCharacter* hero = nullptr;
    gloam::UserRangedAttackNStrikeRockets* volley = nullptr;
    gloam::UserShotgunAlternateAttack* shotgun = nullptr;
    std::vector<gloam::TargetCharacter*> enemies;

    WeaponField() {
        engine::GameObject::Create("ObjectPooler").AddComponent<gloam::ObjectPooler>();
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({60, 1, 60});
        hero = &SpawnHero();
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Enemy");
            object.tag = "Enemy";
            object.SetLayer(8);
            object.transform().SetPosition({-2.5f + static_cast<float>(i % 6), 0, 6.0f + static_cast<float>(i / 6) * 1.5f});
            auto& collider = object.AddComponent<engine::SphereCollider>();
            collider.SetCenter({0, 0.8f, 0});
            collider.SetIsTrigger(true);
            auto& enemy = object.AddComponent<gloam::TargetCharacter>();
            enemy.hitPoints = gloam::PointsWithUIStat("HitPoints", kToughness);
            enemies.push_back(&enemy);
        }
        Ticks(2);
        hero->attackManager->Disarmed = true;
        hero->energyPoints.SetCurrentValue(100);
        auto* manager = hero->attackManager.Get();
        volley = manager->GetAttackByClass<gloam::UserRangedAttackNStrikeRockets>(gloam::AttackType::Ranged);
        volley->SetupProjectileSettings(kRockets, 30.0f);
        shotgun = manager->GetAttackByClass<gloam::UserShotgunAlternateAttack>(gloam::AttackType::Alternate);
        shotgun->shotGunBulletCount = kPellets;
        for (auto* attack : manager->GetAllAttacks()) NoCriticalRolls(*attack);
    }

    engine::GameObject& Aim() const { return enemies[14]->gameObject(); }

    void Heal() {
        for (gloam::TargetCharacter* enemy : enemies) {
            hitPoints += kToughness - enemy->hitPoints.currentValue();
            enemy->hitPoints.SetCurrentValue(kToughness);
            enemy->transform().SetPosition(home(enemy));
        }
        ++rounds;
    }
    engine::Vector3 home(const gloam::TargetCharacter* enemy) const {
        const auto i = static_cast<int>(std::find(enemies.begin(), enemies.end(), enemy) - enemies.begin());
        return {-2.5f + static_cast<float>(i % 6), 0, 6.0f + static_cast<float>(i / 6) * 1.5f};
    }
    void Report(benchmark::State& state) const {
        state.counters["damage/round"] = hitPoints / static_cast<double>(rounds > 0 ? rounds : 1);
    }

    double hitPoints = 0.0;
    long rounds = 0;
};

// A volley of 8 lobbed area rockets into the block: launch from the pool, flight, and each blast.
void BM_RocketVolley(benchmark::State& state) {
    WeaponField field;
    for (auto _ : state) {
        field.volley->PerformAttack(engine::Ref<engine::GameObject>(&field.Aim()));
        field.Ticks(kVolleyFrames);
        field.Heal();
    }
    field.Report(state);
}
BENCHMARK(BM_RocketVolley)->Unit(benchmark::kMillisecond);

// The same frames with the blasts' physics issued directly: one overlap query of the blast radius at each
// rocket's landing point, and a hit for each enemy found.
void BM_RocketVolleyDirectQueries(benchmark::State& state) {
    WeaponField field;
    std::array<engine::Ref<engine::Collider>, 50> buffer;
    for (auto _ : state) {
        field.Ticks(kVolleyFrames);
        const engine::Vector3 aim = field.Aim().transform().position();
        for (int r = 0; r < kRockets; ++r) {
            const float angle = gloam::UserRangedAttackNStrikeRockets::FanAngle(r, kRockets, 30.0f) * 3.14159265f / 180.0f;
            const engine::Vector3 at{aim.z * std::sin(angle), 0.0f, aim.z * std::cos(angle)};
            const int count = engine::Physics::OverlapSphereNonAlloc(at, kBlastRadius, buffer, 1 << 8);
            for (int i = 0; i < count; ++i) {
                auto* enemy = buffer[static_cast<std::size_t>(i)]->gameObject().GetComponent<gloam::TargetCharacter>();
                if (enemy != nullptr) enemy->TakeDamage(std::make_shared<gloam::Damage>(5.0f), std::nullopt, 1.0f);
            }
        }
        field.Heal();
    }
    field.Report(state);
}
BENCHMARK(BM_RocketVolleyDirectQueries)->Unit(benchmark::kMillisecond);

// A shotgun blast of 5 pooled pellets into the block, until each has hit or vanished.
void BM_ShotgunBlast(benchmark::State& state) {
    WeaponField field;
    gloam::AttackTargetingData automatic;
    automatic.isAutoAlternate = true;  // no energy spent
    for (auto _ : state) {
        field.shotgun->PreAttack(automatic);
        field.shotgun->PerformAttack();
        field.shotgun->PostAttack();
        field.Ticks(kBlastFrames);
        field.Heal();
    }
    field.Report(state);
}
BENCHMARK(BM_ShotgunBlast)->Unit(benchmark::kMillisecond);

// The same frames with the pellets' physics issued directly: one sphere cast per pellet along its flight,
// and a hit on the first enemy it meets.
void BM_ShotgunBlastDirectQueries(benchmark::State& state) {
    WeaponField field;
    for (auto _ : state) {
        field.Ticks(kBlastFrames);
        const engine::Vector3 from = field.hero->FirePosition()->position();
        engine::RaycastHit hit;
        for (int p = 0; p < kPellets; ++p) {
            if (!engine::Physics::SphereCast(from, 0.12f, engine::Vector3::forward(), hit, 25.0f, 1 << 8)) continue;
            auto* enemy = hit.collider->gameObject().GetComponent<gloam::TargetCharacter>();
            if (enemy != nullptr) enemy->TakeDamage(std::make_shared<gloam::Damage>(10.0f), std::nullopt, 1.0f);
        }
        field.Heal();
    }
    field.Report(state);
}
BENCHMARK(BM_ShotgunBlastDirectQueries)->Unit(benchmark::kMillisecond);

}  // namespace
