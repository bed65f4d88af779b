#include "engine/particles/ParticlesClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticlesClasses() {
    GLOAM_REGISTER_COMPONENT(ParticleSystem);
}

}  // namespace engine
