/*
 * Times searches for units around a point, by radius and by cone, beside the bare physics overlap
 * they can be compared with. Each benchmark builds the same field of sphere colliders, ticks once
 * and then repeats one query from the centre. The colliders outnumber the units, since some
 * objects carry no unit component.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/CombatUtility.h"

namespace {

struct Unit : engine::Behaviour {};

// 100 units on a 10 × 10 grid, 2 apart, plus 20 colliders without a unit; a query of radius 5 at the
// centre meets about 20 of each kind.
std::unique_ptr<engine::Application> MakeField() {
    auto app = std::make_unique<engine::Application>();
    for (int i = 0; i < 120; ++i) {
        auto& object = engine::GameObject::Create("Unit");
        object.SetLayer(8);
        // Column is i % 10 and row is i / 10 % 10, so object 0 is at (-9, -9) and object 99 at (9,
        // 9). Objects 100 to 119, which get no Unit, wrap round to the rows at z = -9 and z = -7.
        object.transform().SetPosition({static_cast<float>(i % 10) * 2 - 9, 0, static_cast<float>(i / 10 % 10) * 2 - 9});
        object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        if (i < 100) object.AddComponent<Unit>();
    }
    app->Tick();
    return app;
}

void BM_RadiusQuery(benchmark::State& state) {
    auto app = MakeField();
    for (auto _ : state) {
        auto units = gloam::CombatUtility::GetAllUnitsInRadius<Unit>({0, 0, 0}, 5, gloam::CombatUtility::CharacterLayer);
        benchmark::DoNotOptimize(units.data());
    }
}
BENCHMARK(BM_RadiusQuery);

void BM_ConeQuery(benchmark::State& state) {
    auto app = MakeField();
    for (auto _ : state) {
        auto units = gloam::CombatUtility::GetAllUnitsInCone<Unit>({0, 0, 0}, {0, 0, 1}, 5, 90,
                                                                   gloam::CombatUtility::CharacterLayer);
        benchmark::DoNotOptimize(units.data());
    }
}
BENCHMARK(BM_ConeQuery);

// The physics query alone, for the share the unit look-up adds.
void BM_OverlapOnly(benchmark::State& state) {
    auto app = MakeField();
    // Created once outside the loop, so the timing holds no buffer set-up. Its 64 slots exceed the
    // 24 unit spheres that a radius of 5 touches.
    std::array<engine::Ref<engine::Collider>, 64> buffer;
    for (auto _ : state) {
        int count = engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 5, buffer, gloam::CombatUtility::CharacterLayer);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_OverlapOnly);

}  // namespace
