/*
 * Drives the sound of each frame: it turns elapsed time into whole sample frames, mixes the
 * sources, advances them, and hands the same mix to the device and the recording. Sources are held
 * as raw pointers that they add and remove themselves when enabled and disabled, so one must be
 * removed before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFileWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(Application& app) : FrameSystem(app, ScheduledSlot("AudioSystem")) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

bool AudioSystem::OpenDevice() {
    if (device_ != nullptr) return true;
    try {
        device_ = std::make_unique<AudioDevice>(mixer_.sampleRate());
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("Sound is off: {}", error.what()));
        return false;
    }
}

void AudioSystem::CloseDevice() { device_.reset(); }

void AudioSystem::RecordTo(const std::filesystem::path& file) {
    // The new writer is built before the old one is replaced, so a throw leaves a running
    // recording as it was.
    recording_ = std::make_unique<AudioFileWriter>(file, mixer_.sampleRate());
}

void AudioSystem::StopRecording() { recording_.reset(); }

void AudioSystem::Record() {
    try {
        recording_->Write(mix_);
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        // Dropping the writer makes OnFrame skip recording from the next frame on, so the error is
        // logged once.
        recording_.reset();
    }
}

void AudioSystem::OnFrame() {
    pendingFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * mixer_.sampleRate();
    const double frames = std::floor(pendingFrames_);
    // At 48000 Hz, 0.0101 s is 484.8 frames: 484 are mixed now and 0.8 is carried over, so
    // rounding never adds up to drift.
    pendingFrames_ -= frames;
    const bool heard = device_ != nullptr || recording_ != nullptr;
    // An unheard mix is left empty, but `frames` still counts, so the sources advance all the
    // same.
    mix_.resize(heard || mixUnheard_ ? static_cast<std::size_t>(frames) * 2 : 0);
    if (!mix_.empty()) mixer_.Mix(sources_, mix_);
    // Sources move on by exactly what was mixed, so the next mix starts where this one ended.
    const double seconds = frames / mixer_.sampleRate();
    for (AudioSource* source : sources_) source->Advance(seconds);
    if (device_ != nullptr) device_->Queue(mix_);
    if (recording_ != nullptr) Record();
}

}  // namespace engine
