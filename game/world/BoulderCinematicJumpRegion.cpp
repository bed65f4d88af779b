#include "game/world/BoulderCinematicJumpRegion.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/camera/CameraShaker.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"

namespace gloam {
namespace {

void Shake(const std::shared_ptr<ShakeCSS>& css) {
    if (CameraShaker* shaker = CameraShaker::Instance().Get()) shaker->Shake(css.get());
}

}  // namespace

void BoulderCinematicJumpRegion::OnEnterRegion(BoulderObstacle& boulder) {
    SetIsInteractable(false);
    engine::Vector3 landing = landingTarget ? landingTarget->position() : transform().position();
    CoroutineRunner::Instance()->StartRoutine(Throw(engine::Ref<BoulderObstacle>(boulder), landing, jumpCSS,
                                                    jumpCameraShake, landingCameraShake, midPointPercentage,
                                                    midPointAdditionalHeight));
    boulder.Stop();
}

engine::Routine BoulderCinematicJumpRegion::Throw(engine::Ref<BoulderObstacle> boulderRef, engine::Vector3 p2,
                                                  std::shared_ptr<EaseCSS> css, std::shared_ptr<ShakeCSS> takeOffShake,
                                                  std::shared_ptr<ShakeCSS> landingShake, float midPoint,
                                                  float midHeight) {
    BoulderObstacle* boulder = boulderRef.Get();
    if (boulder == nullptr) co_return;
    engine::Vector3 p0 = boulder->transform().position();
    engine::Vector3 p1 = p0 + (p2 - p0) * std::clamp(midPoint, 0.0f, 1.0f) + engine::Vector3::up() * midHeight;
    Shake(takeOffShake);
    float duration = css != nullptr ? css->duration.amount() : 0.0f;
    float progress = 0.0f;
    // A flight of no length lands at once instead of dividing by it.
    for (float elapsed = 0.0f; elapsed <= duration && duration > 0.0f;) {
        boulder = boulderRef.Get();
        if (boulder == nullptr) co_return;
        boulder->transform().SetPosition(Tween::GetSimpleBezierPoint3(p0, p1, p2, progress));
        boulder->SpinAxle(engine::Time::deltaTime());
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        progress = css->curve.Evaluate(elapsed / duration);
    }
    boulder = boulderRef.Get();
    if (boulder == nullptr) co_return;
    boulder->transform().SetPosition(p2);
    Shake(landingShake);
    boulder->Move();
}

void BoulderCinematicJumpRegion::Reflect(engine::Fields<BoulderCinematicJumpRegion>& fields) {
    fields.Base<BoulderObstacleInteractableRegion>();
    fields.Field("landingTarget", &BoulderCinematicJumpRegion::landingTarget);
    fields.Field("jumpCSS", &BoulderCinematicJumpRegion::jumpCSS);
    fields.Field("jumpCameraShake", &BoulderCinematicJumpRegion::jumpCameraShake);
    fields.Field("landingCameraShake", &BoulderCinematicJumpRegion::landingCameraShake);
    fields.Field("midPointPercentage", &BoulderCinematicJumpRegion::midPointPercentage);
    fields.Field("midPointAdditionalHeight", &BoulderCinematicJumpRegion::midPointAdditionalHeight);
    fields.Field("midPointFreezeFrame", &BoulderCinematicJumpRegion::midPointFreezeFrame);
}

}  // namespace gloam
