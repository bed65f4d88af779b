#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Notifier.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {

template <class T>
class Fields;
class Collider;
class GameObject;

// A particle effect: it emits for `duration` seconds (for ever when looping); its last particles live
// `startLifetime` longer; then it has stopped. While emitting it releases `emissionRate` particles a second,
// and `burstCount` at once at the start of every cycle (at most `maxParticles` alive), from random points of its
// shape round the object (inside a sphere of `shapeRadius`, or on the flat disc of that radius across the
// object's own XZ plane), flying outwards at `startSpeed`, pulled down by `gravityModifier` times 9.81; they
// live in world space. Its random picks come from its own generator, seeded from the run's seed and
// `randomSeed`, so effects never shift the game's draws.
//
// With collisions on, a particle moving into a collider of `collidesWith` (triggers only with
// `collidesWithTriggers`) stops there, loses `lifetimeLoss` of its lifetime (all of it at 1) and bounces off
// with `bounce` of its speed; each contact is reported once through `collided`, after the frame's particles
// have moved, and a particle never reports the collider it touched last again. A colliding effect is gameplay:
// the quality level never thins it.
//
// The window draws each particle as a quad of its size facing the camera, or as the mesh its
// ParticleSystemRenderer gives, in `startColor` fading out over its life.
class ParticleSystem final : public Behaviour {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    // What happens to the object once the effect has fully stopped.
    enum class StopAction { None, Disable, Destroy };
    enum class Shape { Sphere, Circle };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
        // The collider it touched last, so that a particle resting on it reports it once.
        std::uint64_t lastContact = 0;
    };

    // One particle's contact with a collider, in world space.
    struct CollisionEvent {
        Vector3 intersection;
        Vector3 normal;
        Vector3 velocity;
        Ref<Collider> collider;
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
    Shape shape = Shape::Sphere;
    float shapeRadius = 1.0f;
    int burstCount = 0;
    float gravityModifier = 0.0f;
    int randomSeed = 0;
    bool collisionEnabled = false;
    int collidesWith = ~0;
    bool collidesWithTriggers = false;
    // The particle's radius for collisions.
    float collisionRadius = 0.1f;
    float lifetimeLoss = 0.0f;
    float bounce = 0.5f;

    // Raised once the effect has fully stopped: emission over and its last particles gone.
    Notifier<ParticleSystem&> stopped;
    // Raised for each particle's contact with the object hit, once the frame's particles have moved.
    Notifier<ParticleSystem&, GameObject&> collided;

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
    // Fills `events` with this frame's contacts with colliders of `other`; how many there were.
    int GetCollisionEvents(const GameObject& other, std::vector<CollisionEvent>& events) const;

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: one frame of simulation; true when the effect has just fully stopped.
    bool Advance(float scaledSeconds, float realSeconds);
    // Reports the contacts of the last Advance.
    void ReportCollisions();
    bool HasCollisions() const { return !contacts_.empty(); }
    void FinishStopping();

    static void Reflect(Fields<ParticleSystem>& fields);

private:
    enum class State { Idle, Emitting, Finishing, Draining };

    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void BeginDrain();
    void Emit(float seconds);
    void EmitOne(Vector3 origin, float cycle);
    void Age(float seconds);
    void Move(Particle& particle, float seconds);
    void Seed();

    State state_ = State::Idle;
    float time_ = 0.0f;
    float drainLeft_ = 0.0f;
    int startFrame_ = -1;
    float emitDue_ = 0.0f;
    bool burstDue_ = false;
    bool seeded_ = false;
    std::vector<Particle> particles_;
    std::vector<CollisionEvent> contacts_;
    RandomGenerator random_;
};

inline EnumDescription<ParticleSystem::StopAction> ReflectEnum(ParticleSystem::StopAction) {
    return {"ParticleSystem.StopAction",
            {{"None", ParticleSystem::StopAction::None}, {"Disable", ParticleSystem::StopAction::Disable},
             {"Destroy", ParticleSystem::StopAction::Destroy}}};
}

inline EnumDescription<ParticleSystem::Shape> ReflectEnum(ParticleSystem::Shape) {
    return {"ParticleSystem.Shape", {{"Sphere", ParticleSystem::Shape::Sphere}, {"Circle", ParticleSystem::Shape::Circle}}};
}

}  // namespace engine
