#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The sound card, through SDL: float stereo at the mixer's rate, fed a frame's mix at a time. Opened only
// when a windowed run asks for it; SDL_AUDIODRIVER=dummy gives one that plays nowhere.
class AudioDevice {
public:
    // How much mixed sound may wait in the device's queue; more is dropped rather than heard late.
    static constexpr float kMaxQueuedSeconds = 0.25f;

    // Throws std::runtime_error with SDL's reason when no device can be opened.
    explicit AudioDevice(int sampleRate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Queue(std::span<const float> stereo);
    // Seconds of sound waiting to be played.
    float queuedSeconds() const;
    const std::string& driver() const { return driver_; }

private:
    std::uint32_t device_ = 0;
    int sampleRate_;
    std::string driver_;
};

}  // namespace engine
