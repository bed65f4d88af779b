#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/ShakeCSS.h"
#include "game/world/BoulderObstacleInteractableRegion.h"

namespace gloam {

// Throws the first boulder that enters along an arc to its landing point, where the boulder rolls on.
class BoulderCinematicJumpRegion final : public BoulderObstacleInteractableRegion {
public:
    engine::Ref<engine::Transform> landingTarget;
    // duration: the flight; curve: progress along the arc.
    std::shared_ptr<EaseCSS> jumpCSS;
    std::shared_ptr<ShakeCSS> jumpCameraShake;
    std::shared_ptr<ShakeCSS> landingCameraShake;
    float midPointPercentage = 0.75f;
    float midPointAdditionalHeight = 10.0f;
    // The slow-down at the top of the arc, for the effects' freeze frame.
    std::shared_ptr<EaseCSS> midPointFreezeFrame;

    static void Reflect(engine::Fields<BoulderCinematicJumpRegion>& fields);

protected:
    void OnEnterRegion(BoulderObstacle& boulder) override;

private:
    static engine::Routine Throw(engine::Ref<BoulderObstacle> boulder, engine::Vector3 landing,
                                 std::shared_ptr<EaseCSS> css, std::shared_ptr<ShakeCSS> takeOffShake,
                                 std::shared_ptr<ShakeCSS> landingShake, float midPoint, float midHeight);
};

}  // namespace gloam
