#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "bench/support/JsonLevel.h"
#include "engine/save/SaveStore.h"
#include "game/levels/SceneState.h"
#include "game/persistence/SaveSystem.h"

namespace {

constexpr int kSaveables = 200;

// A level with the hero and 200 saveable objects (150 breakables, 50 checkpoints), each with a stable id.
nlohmann::json LevelDocument() {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"id", 1}, {"name", "Events"}, {"components", {{{"class", "EventManager"}}}}});
    objects.push_back({{"id", 2}, {"name", "SaveSystem"}, {"components", {{{"class", "SaveSystem"}}}}});
    objects.push_back({{"id", 3}, {"name", "SceneState"}, {"components", {{{"class", "SceneState"}}}}});
    objects.push_back({{"id", 4}, {"name", "PlayerState"}, {"components", {{{"class", "PlayerState"}}}}});
    objects.push_back({{"id", 5}, {"name", "Hero"}, {"tag", "Player"},
                       {"components", {{{"class", "PlayerCharacter"}, {"hitPoints", {{"baseValue", 100}}}}}}});
    for (int i = 0; i < kSaveables; ++i) {
        const char* kind = i < 150 ? "BreakableObject" : "Checkpoint";
        objects.push_back({{"id", 100 + i}, {"name", std::string(kind) + std::to_string(i)},
                           {"components", {{{"class", kind}}}}});
    }
    return {{"objects", objects}};
}

// The level's save system; its files go to the level's own save directory.
gloam::SaveSystem& Saves() { return *gloam::SaveSystem::Instance(); }

// Both files of the last checkpoint written atomically, each with its fsyncs.
void BM_CheckpointSave(benchmark::State& state) {
    bench::JsonLevel level(LevelDocument());
    for (auto _ : state) Saves().SaveLastCheckpoint();
    state.counters["saveables"] = kSaveables;
}
BENCHMARK(BM_CheckpointSave)->Unit(benchmark::kMillisecond);

// Reading both files back from the disk (a fresh store, as after a restart), checking the set, decoding the
// three records and restoring the scene state.
void BM_CheckpointLoad(benchmark::State& state) {
    bench::JsonLevel level(LevelDocument());
    Saves().SaveLastCheckpoint();
    for (auto _ : state) {
        level.app->GetService<engine::SaveStore>() = engine::SaveStore(*level.app);
        auto records = Saves().LoadLastCheckpoint();
        if (!records) state.SkipWithError("no checkpoint");
        gloam::SceneState::Instance()->Restore(records->scene);
        benchmark::DoNotOptimize(records);
    }
    state.counters["saveables"] = kSaveables;
}
BENCHMARK(BM_CheckpointLoad)->Unit(benchmark::kMillisecond);

}  // namespace
