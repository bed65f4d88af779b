#include "engine/rendering/QualitySettings.h"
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

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

float Draw(RandomGenerator& random) { return static_cast<float>(random.NextDouble()); }

Vector3 RandomDirection(RandomGenerator& random) {
    float z = Draw(random) * 2.0f - 1.0f;
    float angle = Draw(random) * 2.0f * std::numbers::pi_v<float>;
    float across = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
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
    if (!isActiveAndEnabled() || isPlaying()) return;
    state_ = State::Emitting;
    time_ = 0.0f;
    drainLeft_ = 0.0f;
    startFrame_ = Time::frameCount();
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    if (state_ == State::Idle) return;
    if (state_ == State::Emitting) drainLeft_ = startLifetime.Max();
    if (behavior == StopBehavior::StopEmittingAndClear) {
        drainLeft_ = 0.0f;
        particles_.clear();
    }
    state_ = State::Draining;
}

void ParticleSystem::OnEnable() {
    Application::Current().GetService<ParticleSystemUpdater>().Add(*this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    state_ = State::Idle;
    time_ = 0.0f;
    particles_.clear();
    if (auto* updater = Application::Current().FindService<ParticleSystemUpdater>()) updater->Remove(*this);
}

void ParticleSystem::BeginDrain() {
    float overflow = time_ - duration;
    time_ = duration;
    drainLeft_ = startLifetime.Max() - overflow;
    state_ = State::Finishing;
}

bool ParticleSystem::Advance(float scaledSeconds, float realSeconds) {
    // Simulation begins with the frame after the one that started it.
    if (state_ == State::Idle || startFrame_ == Time::frameCount()) return false;
    float elapsed = (useUnscaledTime ? realSeconds : scaledSeconds) * simulationSpeed;
    Age(elapsed);
    if (state_ == State::Emitting) {
        time_ += elapsed;
        Emit(elapsed);
        if (time_ < duration) return false;
        if (loop) {
            time_ = duration > 0.0f ? std::fmod(time_, duration) : 0.0f;
            return false;
        }
        BeginDrain();
    } else {
        drainLeft_ -= elapsed;
    }
    if (drainLeft_ > 0.0f) return false;
    state_ = State::Idle;
    particles_.clear();
    return true;
}

void ParticleSystem::Age(float seconds) {
    Vector3 fall(0.0f, -kGravity * gravityModifier * seconds, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += fall;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    if (!seeded_) {
        random_.Seed(static_cast<std::uint32_t>(randomSeed));
        seeded_ = true;
    }
    // The quality level thins every emission alike; without quality settings all of it is spawned.
    const auto* quality = Application::Current().FindService<QualitySettings>();
    float density = quality != nullptr ? quality->particleDensity() : 1.0f;
    emitDue_ += seconds * std::max(emissionRate, 0.0f) * density;
    auto count = static_cast<int>(emitDue_);
    emitDue_ -= static_cast<float>(count);
    // Within the cycle, for curves over the system's duration.
    float cycle = duration > 0.0f ? std::min(time_ / duration, 1.0f) : 0.0f;
    Vector3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 direction = RandomDirection(random_);
        Particle particle;
        particle.position = origin + direction * (shapeRadius * std::cbrt(Draw(random_)));
        particle.velocity = direction * startSpeed.Evaluate(cycle, Draw(random_));
        particle.size = startSize.Evaluate(cycle, Draw(random_));
        particle.lifetime = startLifetime.Evaluate(cycle, Draw(random_));
        particles_.push_back(particle);
    }
}

void ParticleSystem::FinishStopping() {
    stopped.Invoke(*this);
    if (stopAction == StopAction::Disable) gameObject().SetActive(false);
    if (stopAction == StopAction::Destroy) Object::Destroy(gameObject());
}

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
    fields.Field("shapeRadius", &ParticleSystem::shapeRadius);
    fields.Field("gravityModifier", &ParticleSystem::gravityModifier);
    fields.Field("randomSeed", &ParticleSystem::randomSeed);
}

}  // namespace engine
