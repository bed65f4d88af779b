#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

void AudioVoice::Mix(std::span<float> stereo, double position, double step) const {
    const auto frames = static_cast<double>(clip.frames());
    if (frames == 0.0 || !(step > 0.0 && std::isfinite(step))) return;
    if (!(position >= 0.0 && std::isfinite(position))) return;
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
    const auto last = static_cast<double>(frames - 1);
    float* out = stereo.data();
    std::size_t left = stereo.size() / 2;
    while (left > 0) {
        if (position >= length) {
            if (!loop) return;
            position = std::fmod(position, length);
        }
        // Up to the clip's last frame every frame has a next one to lean toward: no checks in the loop.
        const double room = last - position;
        const std::size_t run =
            room > 0.0 ? static_cast<std::size_t>(std::min(static_cast<double>(left), std::ceil(room / step))) : 0;
        if (run > 0) {
            position = clip.channels == 1 ? Interpolate<1>(out, run, position, step)
                                          : Interpolate<2>(out, run, position, step);
            out += run * 2;
            left -= run;
            continue;
        }
        MixLastFrame(out, position);
        out += 2;
        --left;
        position += step;
    }
}

template <std::size_t Channels>
double AudioVoice::Interpolate(float* out, std::size_t count, double position, double step) const {
    const float* samples = clip.samples.data();
    // The clamp only guards against rounding.
    const std::size_t lastStart = clip.frames() - 2;
    // In fixed point (frames, then 32 bits of fraction): one integer sum per frame, the fraction its low half.
    constexpr double kOne = 4294967296.0;
    auto at = static_cast<std::uint64_t>(position * kOne);
    // More than one frame in the run bounds the step by the clip's length, so it fits.
    const std::uint64_t by = count > 1 ? static_cast<std::uint64_t>(step * kOne) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t frame = std::min(static_cast<std::size_t>(at >> 32), lastStart);
        const float fraction = static_cast<float>(static_cast<std::uint32_t>(at)) * (1.0f / kOne);
        const float* a = samples + frame * Channels;
        const float sampleLeft = (a[0] + (a[Channels] - a[0]) * fraction) * gain;
        const float sampleRight =
            Channels == 1 ? sampleLeft : (a[Channels - 1] + (a[2 * Channels - 1] - a[Channels - 1]) * fraction) * gain;
        out[2 * i] += sampleLeft;
        out[2 * i + 1] += sampleRight;
        at += by;
    }
    return position + static_cast<double>(count) * step;
}

void AudioVoice::MixLastFrame(float* out, double position) const {
    const std::size_t frame = clip.frames() - 1;
    const std::size_t channels = clip.channels == 1 ? 1 : 2;
    const auto fraction = static_cast<float>(position - static_cast<double>(frame));
    // The last frame leads into the first when looping, into silence otherwise.
    const float* a = clip.samples.data() + frame * channels;
    const float* b = clip.samples.data();
    const float toB = loop ? fraction : 0.0f;
    const float sampleLeft = (a[0] * (1.0f - fraction) + b[0] * toB) * gain;
    const float sampleRight = channels == 1 ? sampleLeft : (a[1] * (1.0f - fraction) + b[1] * toB) * gain;
    out[0] += sampleLeft;
    out[1] += sampleRight;
}

}  // namespace engine
