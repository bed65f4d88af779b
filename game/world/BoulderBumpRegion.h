#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/AmountFloatVar.h"
#include "game/foundation/ShakeCSS.h"
#include "game/world/BoulderObstacleInteractableRegion.h"

namespace gloam {

// Jolts every boulder that rolls through and changes its speed for a while; overlapping bumps stack, each
// taking off only its own modifier.
class BoulderBumpRegion final : public BoulderObstacleInteractableRegion {
public:
    std::shared_ptr<StatModifier> speedModifier = std::make_shared<StatModifier>();
    AmountFloatVar speedModifierDuration;
    std::shared_ptr<ShakeCSS> shakeCSS;
    std::string bumpAnimationName = "Hit";

    static void Reflect(engine::Fields<BoulderBumpRegion>& fields);

protected:
    void OnEnterRegion(BoulderObstacle& boulder) override;

private:
    static engine::Routine Bump(engine::Ref<BoulderObstacle> boulder, std::shared_ptr<StatModifier> modifier,
                                float duration);
};

}  // namespace gloam
