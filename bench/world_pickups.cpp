#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "game/world/CollectableMagnet.h"

namespace {

constexpr int kLevel = 6;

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

// The player state saves the run, so the level has a save directory of its own.
struct Level {
    Level(int pickups, bool inRange)
        : directory(std::filesystem::temp_directory_path() / ("gloam-bench-pickups-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(directory);
        engine::ApplicationOptions options;
        options.seed = 1;
        options.version = "bench";
        options.persistentDataPath = directory.string();
        app = std::make_unique<engine::Application>(options);
        nlohmann::json document = LevelDocument(pickups, inRange);
        app->sceneManager().Register(kLevel, "Level", [document](engine::Scene& scene) {
            engine::SceneLoader::BuildFromJson(scene, document, "scenes/BenchLevel");
        });
        app->sceneManager().LoadNow(kLevel);
        for (int i = 0; i < 3; ++i) app->Tick();
    }
    ~Level() {
        app.reset();
        std::filesystem::remove_all(directory);
    }

    std::filesystem::path directory;
    std::unique_ptr<engine::Application> app;
};

// A frame with n pickups being pulled toward the hero (slowly, so none arrives while measured).
void BM_PickupsUnderTheMagnet(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), true);
    for (auto _ : state) level.app->Tick();
    state.counters["pulled"] = static_cast<double>(engine::FindObjectsOfType<gloam::CollectableMagnet>().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PickupsUnderTheMagnet)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same frame with the pickups lying out of the hero's reach: the cost of the level around them.
void BM_PickupsLyingOutOfReach(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), false);
    for (auto _ : state) level.app->Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PickupsLyingOutOfReach)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
