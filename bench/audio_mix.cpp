/*
 * Measures what mixing sound costs, from a bare loop up to a whole application frame. Two runs
 * push 32 looping noise sources through one mixer call, at equal or varied pitch, and a third sums
 * the same noise by hand as a lower bound. The other two crossfade a pair of music files through
 * the application's own audio system, streamed or decoded up front. Clips and sources are built
 * before the timing loop starts, so their set-up is not counted.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AudioClipReader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kSources = 32;
constexpr int kRate = engine::AudioMixer::kDefaultSampleRate;
constexpr float kVolume = 0.5f;

// 32 different one-second mono clips at the mixer's rate.
std::vector<std::shared_ptr<const engine::AudioClip>> Clips() {
    // The fixed seed gives each call the same noise, so the mixer and the plain sum work on equal
    // samples. The range leaves headroom: 32 sources × 0.05 × 0.5 volume peaks at 0.8, inside ±1.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> level(-0.05f, 0.05f);
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (int i = 0; i < kSources; ++i) {
        auto clip = std::make_shared<engine::AudioClip>("noise", 1.0f);
        clip->frequency = kRate;
        clip->samples.resize(kRate);
        for (float& sample : clip->samples) sample = level(random);
        clips.push_back(clip);
    }
    return clips;
}

// One second of sound from 32 playing, looping sources, each at its own pitch (1 for all: the plain case).
void MixOneSecond(benchmark::State& state, bool variedPitch) {
    engine::Application app;
    auto clips = Clips();
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < kSources; ++i) {
        auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
        source.SetClip(clips[static_cast<std::size_t>(i)]);
        source.SetVolume(kVolume);
        source.loop = true;
        // Varied pitch spreads the sources evenly from 0.75 to just under 1.25: source 0 gets
        // 0.75, source 16 exactly 1.0 and source 31 about 1.234.
        source.pitch = variedPitch ? 0.75f + 0.5f * static_cast<float>(i) / kSources : 1.0f;
        source.Play();
        sources.push_back(&source);
    }
    app.Tick();
    engine::AudioMixer mixer;
    std::vector<float> out(2 * kRate);
    for (auto _ : state) {
        mixer.Mix(sources, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // An item is one source sample, 32 × kRate per pass, so items per second divided by kRate
    // tells how many sources could be mixed in real time.
    state.SetItemsProcessed(state.iterations() * kSources * kRate);
}

void BM_Mix32SourcesOneSecond(benchmark::State& state) { MixOneSecond(state, false); }
BENCHMARK(BM_Mix32SourcesOneSecond)->Unit(benchmark::kMillisecond);

void BM_Mix32SourcesOneSecondVariedPitch(benchmark::State& state) { MixOneSecond(state, true); }
BENCHMARK(BM_Mix32SourcesOneSecondVariedPitch)->Unit(benchmark::kMillisecond);

// The floor: the same samples summed into stereo at the same volume, with nothing else.
void BM_PlainSum32ClipsOneSecond(benchmark::State& state) {
    auto clips = Clips();
    std::vector<float> out(2 * kRate);
    for (auto _ : state) {
        // The loop below adds into the buffer, so without this each pass would pile onto the last.
        std::fill(out.begin(), out.end(), 0.0f);
        for (const auto& clip : clips) {
            const float* in = clip->samples.data();
            for (int i = 0; i < kRate; ++i) {
                const float sample = in[i] * kVolume;
                out[2 * i] += sample;
                out[2 * i + 1] += sample;
            }
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSources * kRate);
}
BENCHMARK(BM_PlainSum32ClipsOneSecond)->Unit(benchmark::kMillisecond);

// Frames of a crossfade between the shipped calm and fight tracks, each mixed as a windowed run mixes it
// does: streamed from their files as they play, or decoded whole beforehand (the memory a stream saves).
void CrossfadeFrames(benchmark::State& state, bool streamed) {
    engine::Application app;
    std::vector<engine::AudioSource*> tracks;
    for (const char* name : {"level_calm", "level_fight"}) {
        const std::string file = std::string(GLOAM_SOURCE_DIR "/content/resources/music/") + name + ".ogg";
        auto clip = std::make_shared<engine::AudioClip>(streamed ? engine::AudioClipReader::ReadStreamed(file, name)
                                                                 : engine::AudioClipReader::Read(file, name));
        auto& source = engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
        source.SetClip(clip);
        source.loop = true;
        source.Play();
        tracks.push_back(&source);
    }
    int frame = 0;
    for (auto _ : state) {
        // The fade climbs by 1/60 a frame and then starts over: frame 0 gives 0, frame 30 gives
        // 0.5, frame 59 about 0.983 and frame 60 is 0 again. The two volumes always sum to 1.
        const float fade = static_cast<float>(frame++ % 60) / 60.0f;
        tracks[0]->SetVolume(1.0f - fade);
        tracks[1]->SetVolume(fade);
        // The volumes are set before the tick, so the mix made in this frame uses them.
        app.Tick();
        benchmark::DoNotOptimize(app.GetService<engine::AudioSystem>().lastMix().data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CrossfadeStreamedTracksPerFrame(benchmark::State& state) { CrossfadeFrames(state, true); }
BENCHMARK(BM_CrossfadeStreamedTracksPerFrame)->Unit(benchmark::kMicrosecond);

void BM_CrossfadeDecodedTracksPerFrame(benchmark::State& state) { CrossfadeFrames(state, false); }
BENCHMARK(BM_CrossfadeDecodedTracksPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
