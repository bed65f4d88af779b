#pragma once

#include <array>
#include <span>

#include "engine/audio/AudioBus.h"

namespace engine {

class AudioSource;

// Mixes playing audio sources into one stereo float stream at a fixed sample rate. Each bus can be silenced;
// the sum passes a limiter, so that many loud sounds at once stay within [-1, 1] instead of wrapping.
class AudioMixer {
public:
    static constexpr int kDefaultSampleRate = 48000;
    // The limiter leaves samples up to this level as they are and bends louder ones smoothly toward 1.
    static constexpr float kLimiterKnee = 0.8f;

    explicit AudioMixer(int sampleRate = kDefaultSampleRate);

    int sampleRate() const { return sampleRate_; }
    bool IsMuted(AudioBus bus) const { return muted_[Index(bus)]; }
    void SetMuted(AudioBus bus, bool muted) { muted_[Index(bus)] = muted; }

    // Overwrites `stereo` (interleaved left, right frames) with the next frames of every source, from each
    // one's current position. The sources are not advanced.
    void Mix(std::span<AudioSource* const> sources, std::span<float> stereo) const;

    static float Limit(float sample);

private:
    static std::size_t Index(AudioBus bus) { return static_cast<std::size_t>(bus); }

    int sampleRate_;
    std::array<bool, 2> muted_{};
};

}  // namespace engine
