/*
 * Opens the default SDL output and queues interleaved stereo floats on it. The constructor starts
 * SDL's audio subsystem, opens the device and unpauses it, and the destructor undoes this in
 * reverse. Queue checks the backlog through queuedSeconds before it adds a mix.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

namespace {
constexpr int kChannels = 2;
constexpr std::size_t kBytesPerFrame = sizeof(float) * kChannels;
}  // namespace

AudioDevice::AudioDevice(int sampleRate) : sampleRate_(sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(fmt::format("SDL audio cannot start: {}", SDL_GetError()));
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    // No callback: the mix is queued from the frame loop. SDL converts to whatever the card takes.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        // Copied before the subsystem quits, since later SDL calls may change the error text. The
        // destructor does not run when a constructor throws, so the subsystem is released here.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(fmt::format("no audio device can be opened: {}", reason));
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver != nullptr ? driver : "";
    // SDL opens a device paused; nothing plays until this call.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Queue(std::span<const float> stereo) {
    // The backlog is tested before adding, so the queue can pass the limit by one mix. At 48000 Hz
    // the limit is 12000 frames, or 96000 bytes.
    if (stereo.empty() || queuedSeconds() > kMaxQueuedSeconds) return;
    SDL_QueueAudio(device_, stereo.data(), static_cast<Uint32>(stereo.size_bytes()));
}

float AudioDevice::queuedSeconds() const {
    return static_cast<float>(SDL_GetQueuedAudioSize(device_)) / static_cast<float>(kBytesPerFrame * sampleRate_);
}

}  // namespace engine
