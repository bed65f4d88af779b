#pragma once

#include "engine/assets/Fields.h"
#include "game/world/BoulderObstacle.h"
#include "game/world/InteractableRegion.h"

namespace gloam {

// A region that counts a rolling boulder: the base of the bump, stop and cinematic jump regions.
class BoulderObstacleInteractableRegion : public InteractableRegion<BoulderObstacle> {
public:
    static void Reflect(engine::Fields<BoulderObstacleInteractableRegion>& fields) {
        fields.Base<InteractableRegion<BoulderObstacle>>();
    }

protected:
    BoulderObstacleInteractableRegion() = default;
};

}  // namespace gloam
