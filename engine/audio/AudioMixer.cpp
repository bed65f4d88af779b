/*
 * Sums sources into one stereo buffer and limits the result. Mix clears the buffer first because
 * each source adds to what is there, and it limits only after the last one, so the curve acts on
 * the whole sum.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("A mixer needs a positive sample rate, not " + std::to_string(sampleRate));
}

void AudioMixer::Mix(std::span<AudioSource* const> sources, std::span<float> stereo) const {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (const AudioSource* source : sources) {
        if (IsMuted(source->bus)) continue;
        source->Render(stereo, sampleRate_, 1.0f);
    }
    for (float& sample : stereo) {
        if (std::fabs(sample) > kLimiterKnee) sample = Limit(sample);
    }
}

float AudioMixer::Limit(float sample) {
    const float level = std::fabs(sample);
    // The negated comparison also catches NaN, which becomes silence.
    if (!(level > kLimiterKnee)) return std::isnan(sample) ? 0.0f : sample;
    constexpr float kRoom = 1.0f - kLimiterKnee;
    // tanh keeps the curve's slope at the knee at 1, so quiet and loud parts join without a kink.
    const float bent = kLimiterKnee + kRoom * std::tanh((level - kLimiterKnee) / kRoom);
    // A sample of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952; -1.0 gives the same level with its
    // sign put back.
    return std::copysign(std::min(bent, 1.0f), sample);
}

}  // namespace engine
