#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

// A frame with n pickups being pulled toward the hero. However slow the pull, a long run would bring them all
// in, so every 256 frames, outside the timing, each is put back where it lay.
void BM_PickupsUnderTheMagnet(benchmark::State& state) {
    bench::JsonLevel level(LevelDocument(static_cast<int>(state.range(0)), true));
    std::vector<std::pair<gloam::CollectableMagnet*, engine::Vector3>> pickups;
    for (gloam::CollectableMagnet* pickup : engine::FindObjectsOfType<gloam::CollectableMagnet>()) {
        pickups.emplace_back(pickup, pickup->transform().position());
    }
    long frames = 0;
    for (auto _ : state) {
        level.app->Tick();
        if ((++frames & 255) != 0) continue;
        state.PauseTiming();
        for (auto& [pickup, place] : pickups) pickup->transform().SetPosition(place);
        state.ResumeTiming();
    }
    long pulled = 0;
    for (auto& [pickup, place] : pickups) pulled += pickup->pulled() ? 1 : 0;
    state.counters["pulled"] = static_cast<double>(pulled);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PickupsUnderTheMagnet)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame with the pickups lying out of the hero's reach: the cost of the level around them.
void BM_PickupsLyingOutOfReach(benchmark::State& state) {
    bench::JsonLevel level(LevelDocument(static_cast<int>(state.range(0)), false));
    for (auto _ : state) level.app->Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PickupsLyingOutOfReach)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
