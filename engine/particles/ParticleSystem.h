#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Notifier.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {

template <class T>
class Fields;

// A particle effect: it emits for `duration` seconds (for ever when looping); its last particles live
// `startLifetime` longer; then it has stopped. While emitting it releases `emissionRate` particles a second
// (at most `maxParticles` alive) from random points inside a sphere of `shapeRadius` round the object, flying
// outwards at `startSpeed`, pulled down by `gravityModifier` times 9.81; they live in world space. Its
// random picks come from its own generator seeded by `randomSeed`, so effects never shift the game's draws.
// The window draws each particle as a quad of `startSize` facing the camera, in `startColor` fading out over
// its life.
class ParticleSystem final : public Behaviour {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    // What happens to the object once the effect has fully stopped.
    enum class StopAction { None, Disable, Destroy };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startLifetime{5.0f};
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1.0f;
    StopAction stopAction = StopAction::None;
    float emissionRate = 10.0f;
    int maxParticles = 1000;
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    Color startColor = Color::white();
    float shapeRadius = 1.0f;
    float gravityModifier = 0.0f;
    int randomSeed = 0;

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
    // The living particles.
    const std::vector<Particle>& particles() const { return particles_; }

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
    void Emit(float seconds);
    void Age(float seconds);

    State state_ = State::Idle;
    float time_ = 0.0f;
    float drainLeft_ = 0.0f;
    int startFrame_ = -1;
    float emitDue_ = 0.0f;
    bool seeded_ = false;
    std::vector<Particle> particles_;
    RandomGenerator random_;
};

inline EnumDescription<ParticleSystem::StopAction> ReflectEnum(ParticleSystem::StopAction) {
    return {"ParticleSystem.StopAction",
            {{"None", ParticleSystem::StopAction::None}, {"Disable", ParticleSystem::StopAction::Disable},
             {"Destroy", ParticleSystem::StopAction::Destroy}}};
}

}  // namespace engine
