#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace gloam {

// Animation events that switch on a strike and a death particle object; the objects play as they come on. In a run
// without visual effects only objects whose particles collide come on.
class ParticleEventController final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::ParticleSystem> strikeParticle;
    engine::Ref<engine::ParticleSystem> deathParticle;

    // An object already on is left as it is.
    void StrikeParticle();
    void DeathParticle();

    void Awake() override;

    static void Reflect(engine::Fields<ParticleEventController>& fields);
};

}  // namespace gloam
