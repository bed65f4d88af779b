/*
 * Takes a boulder off its path, flies it along an arc frame by frame and hands it back to its
 * normal roll. The boulder is looked up again after each wait, and the throw ends quietly if it is
 * gone.
 */
#include "game/world/BoulderCinematicJumpRegion.h"


#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void BoulderCinematicJumpRegion::OnEnterRegion(BoulderObstacle& boulder) {
    SetIsInteractable(false);
    CoroutineRunner::Instance()->StartRoutine(Throw(engine::Ref<BoulderObstacle>(boulder), Arc()));
    // Stop ends the roll, whose handle the boulder keeps; the throw is a separate routine and
    // carries on.
    boulder.Stop();
}

engine::Routine BoulderCinematicJumpRegion::Throw(engine::Ref<BoulderObstacle> boulderRef, JumpArc arc) {
    BoulderObstacle* boulder = boulderRef.Get();
    if (boulder == nullptr) co_return;
    arc.TakeOff(boulder->transform().position());
    while (arc.Flying()) {
        boulder = boulderRef.Get();
        if (boulder == nullptr) co_return;
        boulder->transform().SetPosition(arc.Position());
        // The stopped roll no longer turns the axle, so the throw does.
        boulder->SpinAxle(engine::Time::deltaTime());
        co_await engine::NextFrame{};
        arc.Advance(engine::Time::deltaTime());
    }
    boulder = boulderRef.Get();
    if (boulder == nullptr) co_return;
    arc.Land(boulder->transform());
    // Move picks up the path at the point nearest the boulder, so the landing must be applied
    // first.
    boulder->Move();
}

void BoulderCinematicJumpRegion::Reflect(engine::Fields<BoulderCinematicJumpRegion>& fields) {
    fields.Base<JumpArcRegion<BoulderObstacleInteractableRegion>>();
    fields.Field("midPointFreezeFrame", &BoulderCinematicJumpRegion::midPointFreezeFrame);
}

}  // namespace gloam
