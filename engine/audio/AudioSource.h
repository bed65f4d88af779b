#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class Fields;
class AudioStreamWindow;

// Plays one clip. Playback is a position that advances with real frame time (times the pitch) and stops at
// the clip's end unless looping; the engine's mixer reads the clip's samples from that position on.
// Switching the source off stops it. A streamed clip is decoded as it is mixed, never when nothing mixes.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    float volume() const { return volume_; }
    // Kept within [0, 1].
    void SetVolume(float volume);
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Off unless asked for: sources made at run time must not start by being switched on.
    bool playOnAwake = false;
    AudioBus bus = AudioBus::Effects;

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
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: one frame of playback.
    void Advance(double realSeconds);
    // Engine side: adds what the source plays next, from its current position, to `stereo` (interleaved
    // left, right frames at `sampleRate`), scaled by its volume and `gain`. Changes nothing.
    void Render(std::span<float> stereo, int sampleRate, float gain) const;

    static void Reflect(Fields<AudioSource>& fields);

    // Frames of a streamed clip decoded and held for the next mix; 0 for other clips.
    std::size_t streamedFramesHeld() const;

private:
    enum class State { Stopped, Delayed, Playing, Paused };

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    // Seconds, kept in double so that a position read back in samples stays on whole samples.
    double Duration() const;
    void RenderStreamed(std::span<float> stereo, double step, float gain) const;

    double time_ = 0.0;
    double delayLeft_ = 0.0;
    int startFrame_ = -1;
    // Opened on the first mix of a streamed clip; a file that fails is reported once and then plays silence.
    mutable std::unique_ptr<AudioStreamWindow> stream_;
    mutable bool streamFailed_ = false;
};

}  // namespace engine
