/*
 * A bump plays the hit animation, shakes the camera and adds a speed modifier, then leaves a timed
 * routine to take that modifier off again.
 */
#include "game/world/BoulderBumpRegion.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/camera/CameraShaker.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void BoulderBumpRegion::OnEnterRegion(BoulderObstacle& boulder) {
    if (!bumpAnimationName.empty() && boulder.animator) boulder.animator->Play(bumpAnimationName);
    if (CameraShaker* shaker = CameraShaker::Instance().Get()) shaker->Shake(shakeCSS.get());
    // Each bump adds a copy, so its routine holds an object of its own to remove; with
    // speedModifier itself, overlapping bumps would all share one.
    auto copy = std::make_shared<StatModifier>(*speedModifier);
    boulder.movementSpeed.AddModifier(copy);
    // The routine is static and receives all it needs here, including the duration, so it never
    // reads the region later.
    CoroutineRunner::Instance()->StartRoutine(
        Bump(engine::Ref<BoulderObstacle>(boulder), copy, speedModifierDuration.amount()));
}

engine::Routine BoulderBumpRegion::Bump(engine::Ref<BoulderObstacle> boulder, std::shared_ptr<StatModifier> modifier,
                                        float duration) {
    co_await engine::WaitForSeconds{duration};
    // A boulder destroyed during the wait has nothing left to restore.
    if (BoulderObstacle* live = boulder.Get()) live->movementSpeed.RemoveModifier(modifier);
}

void BoulderBumpRegion::Reflect(engine::Fields<BoulderBumpRegion>& fields) {
    fields.Base<BoulderObstacleInteractableRegion>();
    fields.Field("speedModifier", &BoulderBumpRegion::speedModifier);
    fields.Field("speedModifierDuration", &BoulderBumpRegion::speedModifierDuration);
    fields.Field("shakeCSS", &BoulderBumpRegion::shakeCSS);
    fields.Field("bumpAnimationName", &BoulderBumpRegion::bumpAnimationName);
}

}  // namespace gloam
