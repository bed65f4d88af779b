#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Fields;
class GameObject;
class TimelineAsset;
class TrackPlayer;

enum class SequencerState { Stopped, Playing, Paused };

// Scaled time stops with the level's time scale; unscaled time runs on while the level is paused.
enum class SequencerUpdateMode { ScaledTime, UnscaledTime };

inline EnumDescription<SequencerUpdateMode> ReflectEnum(SequencerUpdateMode) {
    return {"SequencerUpdateMode",
            {{"ScaledTime", SequencerUpdateMode::ScaledTime}, {"UnscaledTime", SequencerUpdateMode::UnscaledTime}}};
}

// A track target's name bound to an object of the scene.
struct SequencerBinding {
    std::string name;
    Ref<GameObject> object;
    static void Reflect(Fields<SequencerBinding>& fields);
};

// Plays a cutscene clip on the objects its tracks name. Time advances once a frame after Update (scaled by
// default); the clip stops by itself at its end. A stop in the middle leaves every moved object where the
// play had put it, stops the clip's sounds and gives the view back to the cameras a camera track took it
// from; activation tracks leave their objects as their `afterPlay` says.
class Sequencer final : public Behaviour {
public:
    std::shared_ptr<TimelineAsset> clip;
    // Plays when the component starts.
    bool playOnAwake = false;
    SequencerUpdateMode updateMode = SequencerUpdateMode::ScaledTime;
    std::vector<SequencerBinding> bindings;

    // Raised by Play and Resume, Pause, and Stop or the clip's end.
    Notifier<Sequencer&> played;
    Notifier<Sequencer&> paused;
    Notifier<Sequencer&> stopped;

    // From the start when stopped; as Resume when paused; nothing while playing or without a clip.
    void Play();
    void Pause();
    void Resume();
    void Stop();

    SequencerState state() const { return state_; }
    bool isPlaying() const { return state_ == SequencerState::Playing; }
    // Seconds into the clip of the running play; 0 when stopped.
    double time() const { return time_; }
    // Of the assigned clip; 0 without one.
    double duration() const;

    // The object a track's target names: a binding's, else a child by path, else none; the own object for
    // an empty target.
    GameObject* Resolve(const std::string& target) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Sequencer() override;

    // Engine side: one frame of the play.
    void Advance(double scaledSeconds, double unscaledSeconds);

    static void Reflect(Fields<Sequencer>& fields);

private:
    // False when the play was stopped or started again during the evaluation.
    bool Evaluate(double from, double to);
    void EndPlay();

    SequencerState state_ = SequencerState::Stopped;
    std::shared_ptr<TimelineAsset> playing_;
    std::vector<std::unique_ptr<TrackPlayer>> players_;
    // Players of a play that ended while one of them was running, kept until it has returned.
    std::vector<std::unique_ptr<TrackPlayer>> retired_;
    int evaluating_ = 0;
    std::uint64_t generation_ = 0;
    double time_ = 0.0;
};

}  // namespace engine
