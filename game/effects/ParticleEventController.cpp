/*
 * Lets animation clips bring prepared particle objects on at the right moment. Awake registers
 * both handlers by name, and each hands its own reference to one helper, which decides whether the
 * object may come on. Nothing here switches an object off again.
 */
#include "game/effects/ParticleEventController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/QualitySettings.h"

namespace gloam {
namespace {

// Runs without visual effects leave a particle object off unless its particles collide, which is the game's.
void SwitchOn(const engine::Ref<engine::ParticleSystem>& particles) {
    engine::ParticleSystem* system = particles.Get();
    if (system == nullptr) return;
    // With visual effects off, a purely decorative system stops here, while one with collision
    // enabled still comes on, since its hits can matter to play.
    if (!system->collisionEnabled && !engine::QualitySettings::VisualEffectsOn()) return;
    system->gameObject().SetActive(true);
}

}  // namespace

void ParticleEventController::StrikeParticle() { SwitchOn(strikeParticle); }

void ParticleEventController::DeathParticle() { SwitchOn(deathParticle); }

void ParticleEventController::Awake() {
    RegisterAnimationEvent("StrikeParticle", &ParticleEventController::StrikeParticle);
    RegisterAnimationEvent("DeathParticle", &ParticleEventController::DeathParticle);
}

void ParticleEventController::Reflect(engine::Fields<ParticleEventController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("strikeParticle", &ParticleEventController::strikeParticle);
    fields.Field("deathParticle", &ParticleEventController::deathParticle);
}

}  // namespace gloam
