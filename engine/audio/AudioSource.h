#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class Fields;

// Plays one clip. Headless, nothing is heard: playback is a position that advances with real frame time
// (times the pitch) and stops at the clip's end unless looping. Switching the source off stops it.
class AudioSource final : public Behaviour {
public:
    float volume() const { return volume_; }
    // Kept within [0, 1].
    void SetVolume(float volume);
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Off unless asked for: sources made at run time must not start by being switched on.
    bool playOnAwake = false;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    void Pause();
    void UnPause();

    // True from Play (or PlayDelayed) until the clip ends or it is stopped; false while paused.
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Delayed; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: one frame of playback.
    void Advance(float realSeconds);

    static void Reflect(Fields<AudioSource>& fields);

private:
    enum class State { Stopped, Delayed, Playing, Paused };

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    int startFrame_ = -1;
};

}  // namespace engine
