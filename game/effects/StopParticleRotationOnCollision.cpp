/*
 * Listens to a particle system's collisions while enabled, logging the other object's name and
 * fetching the events of that collision. The subscription is made in OnEnable and undone in
 * OnDisable, so each enabling adds one listener.
 */
#include "game/effects/StopParticleRotationOnCollision.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace gloam {

void StopParticleRotationOnCollision::OnEnable() {
    engine::ParticleSystem* system = particles.Get();
    if (system == nullptr) return;
    engine::Ref<StopParticleRotationOnCollision> self(this);
    // Remembers the system actually subscribed to, so OnDisable removes the listener from the
    // right one even if `particles` has been changed meanwhile.
    _listened = system;
    _listener = system->collided.Add([self](engine::ParticleSystem&, engine::GameObject& other) {
        if (StopParticleRotationOnCollision* live = self.Get()) live->OnParticleCollision(other);
    });
}

void StopParticleRotationOnCollision::OnDisable() {
    if (engine::ParticleSystem* system = _listened.Get()) system->collided.Remove(_listener);
    _listened = nullptr;
}

void StopParticleRotationOnCollision::OnParticleCollision(engine::GameObject& other) {
    engine::Log::Error("Colliding " + other.name);
    // The log entry above is written even when `particles` is unset; only the fetch is skipped.
    if (engine::ParticleSystem* system = particles.Get()) system->GetCollisionEvents(other, collisionEvents);
}

void StopParticleRotationOnCollision::Reflect(engine::Fields<StopParticleRotationOnCollision>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("particles", &StopParticleRotationOnCollision::particles);
}

}  // namespace gloam
