#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/ShakeCSS.h"
#include "game/world/BoulderObstacleInteractableRegion.h"

namespace gloam {

// Halts a boulder at the end of its run, optionally hiding it, and shakes the camera.
class BoulderStopRegion final : public BoulderObstacleInteractableRegion {
public:
    std::string stopAnimationName;
    std::shared_ptr<ShakeCSS> shakeCSS;
    engine::Ref<engine::ParticleSystem> stopParticles;
    bool hideBoulder = false;
    // Switch the region off after its first boulder.
    bool disableRegion = false;

    static void Reflect(engine::Fields<BoulderStopRegion>& fields);

protected:
    void OnEnterRegion(BoulderObstacle& boulder) override;
};

}  // namespace gloam
