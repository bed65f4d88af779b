#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioVoice::Mix(std::span<float> stereo, double position, double step) const {
    const auto frames = static_cast<double>(clip.frames());
    if (frames == 0.0 || step <= 0.0 || !(position >= 0.0)) return;
    if (position >= frames) {
        if (!loop) return;
        position = std::fmod(position, frames);
    }
    // A position within a hair of a whole frame is on it: the clock runs in seconds.
    const double whole = std::round(position);
    if (step == 1.0 && std::fabs(position - whole) < kOnFrame && whole < frames) {
        MixDirect(stereo, static_cast<std::size_t>(whole));
        return;
    }
    MixResampled(stereo, position, step);
}

void AudioVoice::MixDirect(std::span<float> stereo, std::size_t frame) const {
    const std::size_t frames = clip.frames();
    const float* samples = clip.samples.data();
    float* out = stereo.data();
    std::size_t left = stereo.size() / 2;
    while (left > 0) {
        const std::size_t run = std::min(left, frames - frame);
        if (clip.channels == 1) {
            const float* in = samples + frame;
            for (std::size_t i = 0; i < run; ++i) {
                const float sample = in[i] * gain;
                out[2 * i] += sample;
                out[2 * i + 1] += sample;
            }
        } else {
            const float* in = samples + frame * 2;
            for (std::size_t i = 0; i < run * 2; ++i) out[i] += in[i] * gain;
        }
        out += run * 2;
        left -= run;
        frame += run;
        if (frame < frames) continue;
        if (!loop) return;
        frame = 0;
    }
}

void AudioVoice::MixResampled(std::span<float> stereo, double position, double step) const {
    const std::size_t frames = clip.frames();
    const auto length = static_cast<double>(frames);
    const float* samples = clip.samples.data();
    const std::size_t channels = clip.channels == 1 ? 1 : 2;
    const std::size_t outFrames = stereo.size() / 2;
    for (std::size_t i = 0; i < outFrames; ++i) {
        if (position >= length) {
            if (!loop) return;
            position = std::fmod(position, length);
        }
        const auto frame = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(frame));
        // The last frame leads into the first when looping, into silence otherwise.
        const std::size_t next = frame + 1 < frames ? frame + 1 : 0;
        const float nextWeight = frame + 1 < frames || loop ? fraction : 0.0f;
        const float* a = samples + frame * channels;
        const float* b = samples + next * channels;
        const float left = (a[0] * (1.0f - fraction) + b[0] * nextWeight) * gain;
        const float right = channels == 1 ? left : (a[1] * (1.0f - fraction) + b[1] * nextWeight) * gain;
        stereo[2 * i] += left;
        stereo[2 * i + 1] += right;
        position += step;
    }
}

}  // namespace engine
