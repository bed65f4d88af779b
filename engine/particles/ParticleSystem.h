#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Notifier.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {

template <class T>
class Fields;

// A particle effect without particles: headless, only its timing is simulated. It emits for `duration`
// seconds (for ever when looping); its last particles live `startLifetime` longer; then it has stopped.
class ParticleSystem final : public Behaviour {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    // What happens to the object once the effect has fully stopped.
    enum class StopAction { None, Disable, Destroy };

    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startLifetime{5.0f};
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1.0f;
    StopAction stopAction = StopAction::None;

    // Raised once the effect has fully stopped: emission over and its last particles gone.
    Notifier<ParticleSystem&> stopped;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);

    // Emitting, or past a non-looping run's end while its last particles live.
    bool isPlaying() const { return state_ == State::Emitting || state_ == State::Finishing; }
    bool isEmitting() const { return state_ == State::Emitting; }
    bool isStopped() const { return !isPlaying(); }
    // Particles may still be alive, also after Stop.
    bool IsAlive() const { return state_ != State::Idle; }
    // Seconds into the current emission cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: one frame of simulation; true when the effect has just fully stopped.
    bool Advance(float scaledSeconds, float realSeconds);
    void FinishStopping();

    static void Reflect(Fields<ParticleSystem>& fields);

private:
    enum class State { Idle, Emitting, Finishing, Draining };

    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void BeginDrain();

    State state_ = State::Idle;
    float time_ = 0.0f;
    float drainLeft_ = 0.0f;
    int startFrame_ = -1;
};

inline EnumDescription<ParticleSystem::StopAction> ReflectEnum(ParticleSystem::StopAction) {
    return {"ParticleSystem.StopAction",
            {{"None", ParticleSystem::StopAction::None}, {"Disable", ParticleSystem::StopAction::Disable},
             {"Destroy", ParticleSystem::StopAction::Destroy}}};
}

}  // namespace engine
