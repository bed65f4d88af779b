/*
 * Measures how long a character takes to process a hit, with and without listeners on the damage
 * events. The arena holds an attacker and a victim with armour and a melee resistance, and one
 * pass sends a thousand melee hits from the first to the second. Both benchmarks run the same
 * pass, so the difference between them is the cost of the listeners.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/Character.h"
#include "game/foundation/EventManager.h"

namespace {

struct Fighter final : gloam::Character {
    void HookToAnimationEvents() override {}
};

struct Arena {
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    Fighter* attacker = nullptr;
    Fighter* victim = nullptr;

    Arena() {
        engine::GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
        attacker = &engine::GameObject::Create("Attacker").AddComponent<Fighter>();
        victim = &engine::GameObject::Create("Victim").AddComponent<Fighter>();
        // A pool of 1e12 hit points against hits of 10 keeps the victim alive however many passes
        // the benchmark runs.
        for (Fighter* fighter : {attacker, victim}) fighter->hitPoints = gloam::PointsWithUIStat("HitPoints", 1e12f);
        victim->armorPoints = gloam::ConstantCharacterStat("Armor", 2);
        victim->damageResistanceTable = std::make_shared<gloam::AttackTypeResistanceData>();
        victim->damageResistanceTable->resistances = {{gloam::AttackType::Melee, 25}};
        // The table is built in code, so its creation hooks are run by hand, and only after the
        // resistances are filled in.
        victim->damageResistanceTable->RunCreationHooks();
        app->Tick();
    }

    void HitThousandTimes() {
        engine::Ref<engine::GameObject> owner(&attacker->gameObject());
        for (int i = 0; i < 1000; ++i) {
            // Each hit gets a fresh record, so nothing worked out for one hit carries into the
            // next. Allocating it is part of the measured time in both benchmarks.
            victim->TakeDamage(std::make_shared<gloam::Damage>(10.0f, false, gloam::AttackType::Melee, owner), std::nullopt, 1.0f);
        }
    }
};

// 1,000 hits through resistance, armour, hit points, combat renewal and both damage events, with three
// listeners reading the record as hit feedback, abilities and aggro do.
void BM_TakeDamageThreeListeners(benchmark::State& state) {
    Arena arena;
    float total = 0.0f;
    gloam::EventHandler read = [&total](const gloam::EventParam& param) {
        total += param.AdditionalParam().Shared<gloam::Damage>()->CalculatedAmount();
    };
    // Three separate handlers with the same body: one hears the event before mitigation and two
    // the event after it, so a hit that raises both adds to the total three times.
    gloam::EventHandler first = read;
    gloam::EventHandler second = read;
    gloam::EventHandler third = read;
    gloam::EventManager::StartListening(gloam::EventManager::OnCharacterTakesPremitigateDamage, first);
    gloam::EventManager::StartListening(gloam::EventManager::OnCharacterTakesDamage, second);
    gloam::EventManager::StartListening(gloam::EventManager::OnCharacterTakesDamage, third);
    for (auto _ : state) {
        arena.HitThousandTimes();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TakeDamageThreeListeners);

// The same hits with nobody listening, for the share the listeners add.
void BM_TakeDamageNoListeners(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) arena.HitThousandTimes();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TakeDamageNoListeners);

}  // namespace
