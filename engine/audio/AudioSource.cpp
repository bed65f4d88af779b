/*
 * Turns play, pause and seek calls into a state and a position in seconds. In each mixed frame
 * Render adds the samples from that position through an AudioVoice, then Advance moves the
 * position on by the time mixed; both skip the frame in which playback started. A streamed clip is
 * read through an AudioStreamWindow that the const Render opens, which is why that member is
 * mutable. Enabling adds the source to the AudioSystem, and disabling stops and removes it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/DataError.h"
#include "engine/assets/Reflection.h"
#include "engine/audio/AudioStreamWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSource::AudioSource() = default;

// Defined here, where AudioStreamWindow is complete, so that stream_ can be deleted.
AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves playback and the open stream alone. A different one drops
    // the stream and clears an earlier failure, so the new file gets its own try.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
    stream_.reset();
    streamFailed_ = false;
}

void AudioSource::Play() { PlayDelayed(0.0f); }

// Restarts from the beginning even when already playing or paused. A delay that is negative, NaN
// or infinite counts as none.
void AudioSource::PlayDelayed(float delaySeconds) {
    if (!isActiveAndEnabled() || clip_ == nullptr) return;
    time_ = 0.0;
    delayLeft_ = std::isfinite(delaySeconds) && delaySeconds > 0.0f ? delaySeconds : 0.0;
    state_ = delayLeft_ > 0.0 ? State::Delayed : State::Playing;
    startFrame_ = Time::frameCount();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0.0;
    delayLeft_ = 0.0;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Remembers whether a delay was still running, so UnPause goes on with the rest of it instead
    // of starting the clip early.
    pausedFrom_ = state_;
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = pausedFrom_;
}

// Moves the position without changing the state. NaN and infinity go to the start, as does any
// time while no clip is set.
void AudioSource::SetTime(float seconds) {
    time_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, Duration()) : 0.0;
}

double AudioSource::Duration() const {
    if (clip_ == nullptr) return 0.0;
    if (clip_->streamed() && clip_->frequency > 0) return static_cast<double>(clip_->streamFrames) / clip_->frequency;
    // A clip with samples lasts exactly its frames; `length` is that rounded to a float.
    if (clip_->frames() > 0 && clip_->frequency > 0) return static_cast<double>(clip_->frames()) / clip_->frequency;
    return clip_->length;
}

void AudioSource::OnEnable() {
    Application::Current().GetService<AudioSystem>().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // The system is looked up without being required, so a source can still be disabled when there
    // is none.
    if (auto* system = Application::Current().FindService<AudioSystem>()) system->Remove(*this);
}

void AudioSource::Advance(double realSeconds) {
    // Playback begins with the frame after the one that started it.
    if (startFrame_ == Time::frameCount() || !isPlaying()) return;
    double elapsed = realSeconds;
    if (state_ == State::Delayed) {
        delayLeft_ -= elapsed;
        if (delayLeft_ > 0.0) return;
        // The time left over after the delay goes into the clip: with 0.010 s of delay left and
        // 0.016 s elapsed, playback is already 0.006 s in.
        elapsed = -delayLeft_;
        delayLeft_ = 0.0;
        state_ = State::Playing;
    }
    const double length = Duration();
    // A negative pitch plays forward at its magnitude; Render takes the same absolute value for
    // its step.
    time_ += elapsed * std::fabs(static_cast<double>(pitch));
    if (time_ < length) return;
    if (loop && length > 0.0) {
        // The overshoot is kept so that the loop stays in time: 2.01 s into a 2 s clip becomes
        // 0.01 s.
        time_ = std::fmod(time_, length);
        return;
    }
    Stop();
}

void AudioSource::Render(std::span<float> stereo, int sampleRate, float gain) const {
    // Playback begins with the frame after the one that started it, as Advance does.
    if (!isPlaying() || startFrame_ == Time::frameCount() || mute || clip_ == nullptr || sampleRate <= 0) return;
    const AudioClip& clip = *clip_;
    if ((clip.frames() == 0 && !clip.streamed()) || clip.frequency <= 0) return;
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 in a 48000 Hz mix steps by 0.5.
    const double step = std::fabs(static_cast<double>(pitch)) * clip.frequency / sampleRate;
    if (step == 0.0) return;
    const std::size_t outFrames = stereo.size() / 2;
    std::size_t first = 0;
    if (state_ == State::Delayed) {
        // A delay that ends within this mix leaves only its first frames untouched: 0.01 s at
        // 48000 Hz skips 480 frames. A longer one skips the whole buffer.
        first = std::min(outFrames, static_cast<std::size_t>(std::lround(delayLeft_ * sampleRate)));
    }
    if (clip.streamed()) {
        RenderStreamed(stereo.subspan(first * 2), step, gain);
        return;
    }
    AudioVoice voice{clip, volume_ * gain, loop};
    voice.Mix(stereo.subspan(first * 2), time_ * clip.frequency, step);
}

void AudioSource::RenderStreamed(std::span<float> stereo, double step, float gain) const {
    if (streamFailed_ || stereo.empty()) return;
    const double position = time_ * clip_->frequency;
    const auto first = static_cast<std::int64_t>(std::floor(position));
    // The frames this mix reads, and the next one to lean toward.
    const auto count = static_cast<std::size_t>(std::ceil(static_cast<double>(stereo.size() / 2) * step)) + 2;
    try {
        if (stream_ == nullptr) stream_ = std::make_unique<AudioStreamWindow>(*clip_);
        // The window has already wrapped a looping clip, so the voice must not loop over the
        // window itself. Its frame 0 is `first`, which leaves only the fraction as the position:
        // 1000.25 becomes 0.25.
        AudioVoice voice{stream_->Frames(first, count, loop), volume_ * gain, false};
        voice.Mix(stereo, position - static_cast<double>(first), step);
    } catch (const DataError& error) {
        Log::Error(error.what());
        // Keeps later mixes from reopening the file and logging again; Advance still moves the
        // position.
        streamFailed_ = true;
        stream_.reset();
    }
}

std::size_t AudioSource::streamedFramesHeld() const { return stream_ == nullptr ? 0 : stream_->heldFrames(); }

// Volume and clip go through their setters, so values set by reflection are clamped and stop
// playback as in code.
void AudioSource::Reflect(Fields<AudioSource>& fields) {
    fields.Base<Behaviour>();
    fields.Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
    fields.Field("pitch", &AudioSource::pitch);
    fields.Field("loop", &AudioSource::loop);
    fields.Field("mute", &AudioSource::mute);
    fields.Field("playOnAwake", &AudioSource::playOnAwake);
    fields.Field("bus", &AudioSource::bus);
    fields.Property("clip", &AudioSource::clip, &AudioSource::SetClip);
}

}  // namespace engine
