#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/ShakeCSS.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// A jump pad: while the hero stands in it, the next tap leaps the hero along an arc to the landing point, and
// the pad is spent.
class JumpRegion final : public PlayerCharacterInteractableRegion {
public:
    engine::Ref<engine::Transform> landingTarget;
    // delay: before take-off, half turning and half waiting; duration: the flight; curve: progress on the arc.
    std::shared_ptr<EaseCSS> jumpCSS;
    std::shared_ptr<ShakeCSS> jumpCameraShake;
    std::shared_ptr<ShakeCSS> landingCameraShake;
    float midPointPercentage = 0.75f;
    float midPointAdditionalHeight = 10.0f;

    static void Reflect(engine::Fields<JumpRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    void OnTap();
    static engine::Routine JumpRoutine(engine::Ref<PlayerCharacter> hero, engine::Vector3 landing,
                                       std::shared_ptr<EaseCSS> css, std::shared_ptr<ShakeCSS> takeOffShake,
                                       std::shared_ptr<ShakeCSS> landingShake, float midPoint, float midHeight);

    engine::Ref<PlayerCharacter> playerCharacter_;
};

}  // namespace gloam
