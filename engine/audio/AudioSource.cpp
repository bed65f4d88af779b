#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!isActiveAndEnabled() || clip_ == nullptr) return;
    time_ = 0.0f;
    delayLeft_ = std::isfinite(delaySeconds) && delaySeconds > 0.0f ? delaySeconds : 0.0f;
    state_ = delayLeft_ > 0.0f ? State::Delayed : State::Playing;
    startFrame_ = Time::frameCount();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0.0f;
    delayLeft_ = 0.0f;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    pausedFrom_ = state_;
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = pausedFrom_;
}

void AudioSource::SetTime(float seconds) {
    float length = clip_ ? clip_->length : 0.0f;
    time_ = std::isfinite(seconds) ? Mathf::Clamp(seconds, 0.0f, length) : 0.0f;
}

void AudioSource::OnEnable() {
    Application::Current().GetService<AudioSystem>().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* system = Application::Current().FindService<AudioSystem>()) system->Remove(*this);
}

void AudioSource::Advance(float realSeconds) {
    // Playback begins with the frame after the one that started it.
    if (startFrame_ == Time::frameCount() || !isPlaying()) return;
    float elapsed = realSeconds;
    if (state_ == State::Delayed) {
        delayLeft_ -= elapsed;
        if (delayLeft_ > 0.0f) return;
        elapsed = -delayLeft_;
        delayLeft_ = 0.0f;
        state_ = State::Playing;
    }
    const float length = clip_ ? clip_->length : 0.0f;
    time_ += elapsed * std::fabs(pitch);
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        time_ = std::fmod(time_, length);
        return;
    }
    Stop();
}

// The clip is a resource, set in code until resources by path exist.
void AudioSource::Reflect(Fields<AudioSource>& fields) {
    fields.Base<Behaviour>();
    fields.Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
    fields.Field("pitch", &AudioSource::pitch);
    fields.Field("loop", &AudioSource::loop);
    fields.Field("mute", &AudioSource::mute);
    fields.Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
