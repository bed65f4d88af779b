#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/SavedApplication.h"
#include "engine/core/GameObject.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/AudioSettings.h"

namespace {

constexpr int kHitsPerFrame = 20;

// A burst of identical hits each frame (bullets landing at once): three start, the rest are dropped, and
// every source comes back to the pool a few frames later.
void BM_BurstOfHitSoundsPerFrame(benchmark::State& state) {
    // The sound switches read their settings file: a save directory of its own keeps that quiet.
    bench::SavedApplication saved;
    engine::Application& app = *saved.app;
    engine::GameObject& audio = engine::GameObject::Create("Audio");
    audio.AddComponent<gloam::AudioSettings>();
    auto& player = audio.AddComponent<gloam::AudioClipPlayer>();
    app.Tick();
    auto hit = std::make_shared<engine::AudioClip>(engine::AudioClip{"hit", 0.05f});
    for (auto _ : state) {
        for (int i = 0; i < kHitsPerFrame; ++i) player.Play(hit);
        app.Tick();
    }
    benchmark::DoNotOptimize(player.idleCount());
    state.SetItemsProcessed(state.iterations() * kHitsPerFrame);
}
BENCHMARK(BM_BurstOfHitSoundsPerFrame);

}  // namespace
