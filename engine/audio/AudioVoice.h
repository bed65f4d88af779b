#pragma once

#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

// One clip read from a position at a steady rate and added into interleaved stereo frames: the sample loop
// of the mixer. A mono clip plays on both sides.
struct AudioVoice {
    const AudioClip& clip;
    float gain = 1.0f;
    bool loop = false;

    // `position` and `step` are in the clip's frames (step: clip frames per output frame; 1 plays the clip as
    // it is, 2 an octave up in half the time). Stops at the clip's end, or wraps without a gap when looping.
    void Mix(std::span<float> stereo, double position, double step) const;

private:
    static constexpr double kOnFrame = 1e-6;

    // Whole frames at a step of exactly 1: a plain multiply-add.
    void MixDirect(std::span<float> stereo, std::size_t frame) const;
    // Any other step: linear interpolation between neighbouring frames.
    void MixResampled(std::span<float> stereo, double position, double step) const;
    // `count` frames that all lie before the clip's last frame; returns the position after them.
    template <std::size_t Channels>
    double Interpolate(float* out, std::size_t count, double position, double step) const;
    // One frame read between the clip's last frame and what follows it.
    void MixLastFrame(float* out, double position) const;
};

}  // namespace engine
