#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystemUpdater.h"

namespace engine {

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
    if (behavior == StopBehavior::StopEmittingAndClear) drainLeft_ = 0.0f;
    state_ = State::Draining;
}

void ParticleSystem::OnEnable() {
    Application::Current().GetService<ParticleSystemUpdater>().Add(*this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    state_ = State::Idle;
    time_ = 0.0f;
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
    if (state_ == State::Emitting) {
        time_ += elapsed;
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
    return true;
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
}

}  // namespace engine
