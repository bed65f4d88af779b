/*
 * Simulates one particle effect as a small state machine. Playing makes it Emitting; a run that
 * ends by itself goes on to Finishing, a stopped one to Draining, and both count down the longest
 * start lifetime before returning to Idle. Advance does a frame's work: it ages and moves the
 * living particles, then emits new ones, and tells its caller when the effect has just ended.
 * Contacts gathered while moving last until the next Advance, so ReportCollisions and
 * GetCollisionEvents have to be called before that.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/QualitySettings.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

float Draw(RandomGenerator& random) { return static_cast<float>(random.NextDouble()); }

// An even height along z and an even angle round it spread the directions evenly over the sphere;
// a height of 0.6 leaves a ring of radius 0.8. The max keeps rounding from putting a negative
// number under the root.
Vector3 RandomDirection(RandomGenerator& random) {
    float z = Draw(random) * 2.0f - 1.0f;
    float angle = Draw(random) * 2.0f * std::numbers::pi_v<float>;
    float across = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
}

// Of two generators seeded alike, each effect's stream differs by its own seed and by the run's.
std::uint32_t MixSeeds(std::uint32_t run, std::uint32_t own) {
    std::uint32_t h = run * 0x9E3779B1u ^ (own + 0x7F4A7C15u + (run << 6) + (run >> 2));
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    if (!withChildren) {
        StopSelf(behavior);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->StopSelf(behavior);
}

void ParticleSystem::PlaySelf() {
    // A draining system does not count as playing, so it can be started again while its old
    // particles live on; they are kept.
    if (!isActiveAndEnabled() || isPlaying()) return;
    state_ = State::Emitting;
    time_ = 0.0f;
    drainLeft_ = 0.0f;
    burstDue_ = true;
    startFrame_ = Time::frameCount();
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    if (state_ == State::Idle) return;
    // Only an emitting system starts the countdown. One already finishing keeps the time it has
    // left, so stopping it does not prolong its life.
    if (state_ == State::Emitting) drainLeft_ = startLifetime.Max();
    burstDue_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) {
        drainLeft_ = 0.0f;
        particles_.clear();
    }
    // Also after a clear the state is Draining, not Idle: the next simulated frame then finds no
    // time left and returns true, which is what gets the stop announced.
    state_ = State::Draining;
}

void ParticleSystem::OnEnable() {
    Application::Current().GetService<ParticleSystemUpdater>().Add(*this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Going straight to Idle means Advance never reports an end for this run, so switching the
    // effect off raises no stop event and runs no stop action.
    state_ = State::Idle;
    time_ = 0.0f;
    particles_.clear();
    contacts_.clear();
    if (auto* updater = Application::Current().FindService<ParticleSystemUpdater>()) updater->Remove(*this);
}

// The time by which the frame overshot the end already counts as drain: with a duration of 5, a
// time of 5.02 and a longest lifetime of 1, 0.98 seconds are left.
void ParticleSystem::BeginDrain() {
    float overflow = time_ - duration;
    time_ = duration;
    drainLeft_ = startLifetime.Max() - overflow;
    state_ = State::Finishing;
}

bool ParticleSystem::Advance(float scaledSeconds, float realSeconds) {
    // Simulation begins with the frame after the one that started it.
    contacts_.clear();
    // The contacts are cleared before this return, so an idle system cannot report those of an
    // earlier frame again.
    if (state_ == State::Idle || startFrame_ == Time::frameCount()) return false;
    float elapsed = (useUnscaledTime ? realSeconds : scaledSeconds) * simulationSpeed;
    // Ageing comes before emission, so new particles stay at their starting point for the frame
    // they appear in.
    Age(elapsed);
    if (state_ == State::Emitting) {
        time_ += elapsed;
        Emit(elapsed);
        if (time_ < duration) return false;
        if (loop) {
            // The remainder is carried into the next cycle, so 5.02 with a duration of 5 goes on
            // at 0.02. A duration of zero would make fmod return NaN. The new cycle's burst is
            // released by the next Advance.
            time_ = duration > 0.0f ? std::fmod(time_, duration) : 0.0f;
            burstDue_ = true;
            return false;
        }
        BeginDrain();
    } else {
        drainLeft_ -= elapsed;
    }
    // A run that has just begun to drain is checked here too, so an effect whose longest lifetime
    // is already used up ends in the same call.
    if (drainLeft_ > 0.0f) return false;
    state_ = State::Idle;
    particles_.clear();
    return true;
}

// Gravity changes the velocity before the move, so the step already uses the new speed. Dead
// particles are removed after moving because a contact can add to the age; with a lifetimeLoss of
// 1 the particle goes in this same pass, while its contact stays recorded.
void ParticleSystem::Age(float seconds) {
    const Vector3 fall(0.0f, -kGravity * gravityModifier * seconds, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += fall;
        Move(particle, seconds);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Move(Particle& particle, float seconds) {
    const Vector3 step = particle.velocity * seconds;
    const float distance = step.magnitude();
    // A particle that does not move is handled here as well, which keeps the division by the
    // distance below from dividing by zero.
    if (!collisionEnabled || distance <= 0.0f) {
        particle.position += step;
        return;
    }
    RaycastHit hit;
    const auto triggers = collidesWithTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    const Vector3 direction = step / distance;
    // A hit on the collider touched last is treated like no hit, and the particle takes its full
    // step.
    if (!Physics::SphereCast(particle.position, collisionRadius, direction, hit, distance, collidesWith, triggers) ||
        hit.collider.Get() == nullptr || hit.collider->handle().ToId() == particle.lastContact) {
        particle.position += step;
        return;
    }
    particle.lastContact = hit.collider->handle().ToId();
    // The event holds the velocity before the bounce. The particle then stops at the contact, and
    // the rest of this frame's step is dropped.
    contacts_.push_back({hit.point, hit.normal, particle.velocity, hit.collider});
    particle.age += lifetimeLoss * particle.lifetime;
    particle.position += direction * hit.distance;
    // Mirrors the velocity at the surface: (3, -4, 0) on a floor with normal (0, 1, 0) becomes (3,
    // 4, 0), and a bounce of 0.5 leaves (1.5, 2, 0).
    const Vector3 reflected = particle.velocity - hit.normal * (2.0f * Vector3::Dot(particle.velocity, hit.normal));
    particle.velocity = reflected * bounce;
}

// Seeds at the first emission and only then. Playing again continues the same stream, and a
// randomSeed changed later has no effect.
void ParticleSystem::Seed() {
    if (seeded_) return;
    const std::uint32_t run = Application::HasCurrent() ? Application::Current().options().seed : 0u;
    random_.Seed(MixSeeds(run, static_cast<std::uint32_t>(randomSeed)));
    seeded_ = true;
}

void ParticleSystem::Emit(float seconds) {
    Seed();
    // The quality level thins every visual emission alike; without quality settings all of it is spawned.
    const auto* quality = Application::Current().FindService<QualitySettings>();
    const float density = quality != nullptr && !collisionEnabled ? quality->particleDensity() : 1.0f;
    emitDue_ += seconds * std::max(emissionRate, 0.0f) * density;
    // Only whole particles are released and the fraction is carried over. At 10 a second and 0.016
    // seconds a frame, 0.16 is added each time; the seventh frame reaches 1.12, releases one and
    // keeps 0.12.
    auto count = static_cast<int>(emitDue_);
    emitDue_ -= static_cast<float>(count);
    if (burstDue_) {
        // The burst is rounded rather than carried over: 5 particles at a density of 0.5 make 2.5,
        // which becomes 3.
        count += static_cast<int>(std::lround(static_cast<float>(std::max(burstCount, 0)) * density));
        burstDue_ = false;
    }
    // Within the cycle, for curves over the system's duration.
    const float cycle = duration > 0.0f ? std::min(time_ / duration, 1.0f) : 0.0f;
    const Vector3 origin = transform().position();
    // Particles over the limit are dropped, not postponed, because their share has already been
    // taken off emitDue_.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne(origin, cycle);
}

// The order and number of draws decide what every later particle gets: five for a circle, six for
// a sphere. Speed, size and lifetime each take a draw even when constant, so changing a curve's
// mode does not shift the stream.
void ParticleSystem::EmitOne(Vector3 origin, float cycle) {
    Vector3 direction;
    float reach = 0.0f;
    if (shape == Shape::Circle) {
        const float angle = Draw(random_) * 2.0f * std::numbers::pi_v<float>;
        direction = transform().rotation() * Vector3(std::cos(angle), 0.0f, std::sin(angle));
        // The root spreads the points evenly over the disc's area; a plain draw would crowd them
        // at the centre.
        reach = shapeRadius * std::sqrt(Draw(random_));
    } else {
        direction = RandomDirection(random_);
        // The cube root does the same for a volume: a draw of 0.125 lands at half the radius, the
        // inner half holding an eighth of the sphere.
        reach = shapeRadius * std::cbrt(Draw(random_));
    }
    Particle particle;
    particle.position = origin + direction * reach;
    particle.velocity = direction * startSpeed.Evaluate(cycle, Draw(random_));
    particle.size = startSize.Evaluate(cycle, Draw(random_));
    particle.lifetime = startLifetime.Evaluate(cycle, Draw(random_));
    particles_.push_back(particle);
}

int ParticleSystem::GetCollisionEvents(const GameObject& other, std::vector<CollisionEvent>& events) const {
    events.clear();
    int found = 0;
    for (const CollisionEvent& contact : contacts_) {
        const Collider* collider = contact.collider.Get();
        // Contacts whose collider is gone by now are skipped, so the count can be lower than the
        // number recorded.
        if (collider == nullptr || &collider->gameObject() != &other) continue;
        events.push_back(contact);
        ++found;
    }
    return found;
}

void ParticleSystem::ReportCollisions() {
    // Listeners may destroy colliders or this system's particles: the frame's contacts are taken first.
    const std::vector<CollisionEvent> contacts = contacts_;
    for (const CollisionEvent& contact : contacts) {
        Collider* collider = contact.collider.Get();
        if (collider != nullptr && !isDestroyed()) collided.Invoke(*this, collider->gameObject());
    }
}

// The state is already Idle when listeners run, and they run before the object is switched off or
// destroyed.
void ParticleSystem::FinishStopping() {
    stopped.Invoke(*this);
    if (stopAction == StopAction::Disable) gameObject().SetActive(false);
    if (stopAction == StopAction::Destroy) Object::Destroy(gameObject());
}

// Lists the settings only; the notifiers and the state of the current run are left out.
void ParticleSystem::Reflect(Fields<ParticleSystem>& fields) {
    fields.Base<Behaviour>();
    fields.Field("duration", &ParticleSystem::duration);
    fields.Field("loop", &ParticleSystem::loop);
    fields.Field("startLifetime", &ParticleSystem::startLifetime);
    fields.Field("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    fields.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    fields.Field("stopAction", &ParticleSystem::stopAction);
    fields.Field("emissionRate", &ParticleSystem::emissionRate);
    fields.Field("maxParticles", &ParticleSystem::maxParticles);
    fields.Field("startSpeed", &ParticleSystem::startSpeed);
    fields.Field("startSize", &ParticleSystem::startSize);
    fields.Field("startColor", &ParticleSystem::startColor);
    fields.Field("shape", &ParticleSystem::shape);
    fields.Field("shapeRadius", &ParticleSystem::shapeRadius);
    fields.Field("burstCount", &ParticleSystem::burstCount);
    fields.Field("gravityModifier", &ParticleSystem::gravityModifier);
    fields.Field("randomSeed", &ParticleSystem::randomSeed);
    fields.Field("collisionEnabled", &ParticleSystem::collisionEnabled);
    fields.Field("collidesWith", &ParticleSystem::collidesWith);
    fields.Field("collidesWithTriggers", &ParticleSystem::collidesWithTriggers);
    fields.Field("collisionRadius", &ParticleSystem::collisionRadius);
    fields.Field("lifetimeLoss", &ParticleSystem::lifetimeLoss);
    fields.Field("bounce", &ParticleSystem::bounce);
}

}  // namespace engine
