#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EaseCSS.h"
#include "game/world/BoulderObstacleInteractableRegion.h"
#include "game/world/JumpArc.h"
#include "game/world/JumpArcRegion.h"

namespace gloam {

// Throws the first boulder that enters along an arc to its landing point, where the boulder rolls on.
class BoulderCinematicJumpRegion final : public JumpArcRegion<BoulderObstacleInteractableRegion> {
public:
    // The slow-down at the top of the arc, for the effects' freeze frame.
    std::shared_ptr<EaseCSS> midPointFreezeFrame;

    static void Reflect(engine::Fields<BoulderCinematicJumpRegion>& fields);

protected:
    void OnEnterRegion(BoulderObstacle& boulder) override;

private:
    static engine::Routine Throw(engine::Ref<BoulderObstacle> boulder, JumpArc arc);
};

}  // namespace gloam
