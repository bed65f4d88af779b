/*
 * Registers the particle system and its renderer with the engine's reflection, one macro line per
 * component class.
 */
#include "engine/particles/ParticlesClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace engine {

void RegisterParticlesClasses() {
    GLOAM_REGISTER_COMPONENT(ParticleSystem);
    GLOAM_REGISTER_COMPONENT(ParticleSystemRenderer);
}

}  // namespace engine
