/*
 * Plays a whole level headless and measures it twice: once for overall speed, once for how the
 * time splits between the names the frame trace reports. Each iteration boots a fresh level with
 * timing paused, then ticks it with a fixed frame length until the completion event sets a flag or
 * the game clock reaches a limit. The application is destroyed with timing paused too, so boot and
 * teardown stay out of the result.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/foundation/EventBusTap.h"
#include "game/foundation/EventManager.h"
#include "game/persistence/SaveSystem.h"
#include "tests/support/TempDirectory.h"

namespace {

// The first level of the act played by the autopilot headless, from the boot to its completion, as
// `gloamreach --scene 3 --autopilot` plays it. The counter is game seconds per real second.
struct PlayedLevel {
    // Declared before the application and so destroyed after it: the save directory outlives its
    // user.
    gloam::testing::TempDirectory saves;
    std::unique_ptr<engine::Application> app;
    bool complete = false;
    std::ostringstream out;

    PlayedLevel() {
        gloam::SaveSystem::SetLoadLastCheckpointOnNextStart(false);
        gloam::SaveSystem::SetLoadNextLevelDataOnNextStart(false);
        gloam::HeadlessRunOptions options;
        options.contentDir = GLOAM_SOURCE_DIR "/content";
        options.saveDir = saves.string();
        options.scene = 3;
        options.autopilot = true;
        options.limited = true;
        options.seed = 7;
        app = std::make_unique<engine::Application>(gloam::AppOptions(options));
        // Subscribed before the boot, so a completion raised at any later point is seen. The
        // handler holds this object's address, so the level must not be moved.
        app->GetService<gloam::EventBusTap>().onRaise.Add([this](std::string_view name, const gloam::EventParam&) {
            if (name == gloam::EventManager::LevelComplete) complete = true;
        });
        gloam::BootGame(*app, options, out);
    }
};

// In game seconds, not real ones: ends a run in which the level never completes.
constexpr double kMostSeconds = 300.0;

void BM_LevelPlayedByTheAutopilot(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayedLevel level;
        state.ResumeTiming();
        while (!level.complete && engine::Time::timeAsDouble() < kMostSeconds) {
            level.app->Tick(engine::Application::kDefaultFrameSeconds);
        }
        gameSeconds += engine::Time::timeAsDouble();
        state.PauseTiming();
        if (!level.complete) state.SkipWithError("the autopilot did not complete the level");
        // Left to the end of the scope, this teardown would run after timing resumes and be
        // measured.
        level.app.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_real_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelPlayedByTheAutopilot)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the same level split by the frame's steps and systems, measured by their trace: the share of
// each in a whole played level, for finding the largest costs.
void BM_LevelFrameCosts(benchmark::State& state) {
    std::map<std::string, double> spent;
    for (auto _ : state) {
        state.PauseTiming();
        PlayedLevel level;
        std::string current = "start";
        auto mark = std::chrono::steady_clock::now();
        // Each call closes the previous stage and opens the named one: with calls for A at 2 ms
        // and B at 5 ms, A is charged 3 ms.
        level.app->SetFrameTrace([&](std::string_view name) {
            auto now = std::chrono::steady_clock::now();
            spent[current] += std::chrono::duration<double>(now - mark).count();
            current = std::string(name);
            mark = now;
        });
        state.ResumeTiming();
        while (!level.complete && engine::Time::timeAsDouble() < kMostSeconds) {
            level.app->Tick(engine::Application::kDefaultFrameSeconds);
        }
        state.PauseTiming();
        level.app->SetFrameTrace(nullptr);
        level.app.reset();
        state.ResumeTiming();
    }
    double total = 0;
    for (const auto& [name, seconds] : spent) total += seconds;
    for (const auto& [name, seconds] : spent) {
        // Stages under 2% are not shown but still count in the total, so the shown percentages can
        // add up to less than 100.
        if (seconds / total >= 0.02) state.counters[name] = benchmark::Counter(100.0 * seconds / total);
    }
}
BENCHMARK(BM_LevelFrameCosts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
