#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/ShakeCSS.h"
#include "game/world/JumpArc.h"

namespace gloam {

// A region that sends what enters it along a jump arc to its landing point: the arc's settings, on top of
// the region kind it extends.
template <class Region>
class JumpArcRegion : public Region {
public:
    engine::Ref<engine::Transform> landingTarget;
    // duration: the flight; curve: progress along the arc.
    std::shared_ptr<EaseCSS> jumpCSS;
    std::shared_ptr<ShakeCSS> jumpCameraShake;
    std::shared_ptr<ShakeCSS> landingCameraShake;
    float midPointPercentage = 0.75f;
    float midPointAdditionalHeight = 10.0f;

    static void Reflect(engine::Fields<JumpArcRegion>& fields) {
        fields.template Base<Region>();
        fields.Field("landingTarget", &JumpArcRegion::landingTarget);
        fields.Field("jumpCSS", &JumpArcRegion::jumpCSS);
        fields.Field("jumpCameraShake", &JumpArcRegion::jumpCameraShake);
        fields.Field("landingCameraShake", &JumpArcRegion::landingCameraShake);
        fields.Field("midPointPercentage", &JumpArcRegion::midPointPercentage);
        fields.Field("midPointAdditionalHeight", &JumpArcRegion::midPointAdditionalHeight);
    }

protected:
    JumpArcRegion() = default;

    // The jump as the region is set now; without a landing target it lands on the region itself.
    JumpArc Arc() {
        engine::Vector3 landing = landingTarget ? landingTarget->position() : this->transform().position();
        return JumpArc(landing, jumpCSS, jumpCameraShake, landingCameraShake, midPointPercentage,
                       midPointAdditionalHeight);
    }
};

}  // namespace gloam
