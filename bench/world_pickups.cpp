#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "bench/support/JsonLevel.h"
#include "engine/core/ObjectQueries.h"
#include "game/world/CollectableMagnet.h"

namespace {

// The hero in a field of pickups, each with its magnet range and its touch, none collected.
nlohmann::json LevelDocument(int pickups, bool inRange) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Events"}, {"components", {{{"class", "EventManager"}}}}});
    objects.push_back({{"name", "PlayerState"}, {"components", {{{"class", "PlayerState"}}}}});
    objects.push_back({{"name", "Pitcher"}, {"components", {{{"class", "CollectablePitcher"}}}}});
    objects.push_back({{"name", "Hero"}, {"tag", "Player"},
                       {"components", {{{"class", "PlayerCharacter"}, {"hitPoints", {{"baseValue", 100}}}},
                                       {{"class", "SphereCollider"}, {"isTrigger", true}},
                                       {{"class", "Rigidbody"}}}}});
    for (int i = 0; i < pickups; ++i) {
        // In range: a ring 4 to 6 units out, inside the 8-unit magnets; out of range: far apart.
        const float angle = static_cast<float>(i) * 0.61f;
        const float radius = inRange ? 4.0f + static_cast<float>(i % 3) : 40.0f + static_cast<float>(i);
        nlohmann::json position = {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
        objects.push_back(
            {{"name", "Pickup" + std::to_string(i)},
             {"transform", {{"localPosition", position}}},
             {"components", {{{"class", "SphereCollider"}, {"isTrigger", true}, {"radius", 8}},
                             {{"class", "CollectableMagnet"}, {"maxSpeed", 0.05}, {"acceleration", 0.05}, {"spawnDelay", 0}}}},
             {"children", {{{"name", "Touch"},
                            {"components", {{{"class", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.01}},
                                            {{"class", "Collectable"}, {"collectableType", "Coin"}}}}}}}});
    }
    return {{"objects", objects}};
}

// A frame with n pickups being pulled toward the hero (slowly, so none arrives while measured).
void BM_PickupsUnderTheMagnet(benchmark::State& state) {
    bench::JsonLevel level(LevelDocument(static_cast<int>(state.range(0)), true));
    for (auto _ : state) level.app->Tick();
    state.counters["pulled"] = static_cast<double>(engine::FindObjectsOfType<gloam::CollectableMagnet>().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PickupsUnderTheMagnet)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same frame with the pickups lying out of the hero's reach: the cost of the level around them.
void BM_PickupsLyingOutOfReach(benchmark::State& state) {
    bench::JsonLevel level(LevelDocument(static_cast<int>(state.range(0)), false));
    for (auto _ : state) level.app->Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PickupsLyingOutOfReach)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
