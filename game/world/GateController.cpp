#include "game/world/GateController.h"

#include "engine/assets/Reflection.h"
#include "engine/math/Plane.h"
#include "game/foundation/AnimatorHashCache.h"

namespace gloam {

void GateController::SetIsClosed(bool closed) {
    _isClosed = closed;
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(closed ? AnimatorHashCache::ANIMATOR_CLOSE : AnimatorHashCache::ANIMATOR_OPEN);
    }
    ShowBlocker();
}

void GateController::SetIsClosedWithoutAnimation(bool closed) {
    _isClosed = closed;
    if (engine::Animator* animator = _animator.Get()) {
        animator->Play(closed ? AnimatorHashCache::ANIMATOR_IDLE_CLOSED : AnimatorHashCache::ANIMATOR_IDLE_OPEN);
    }
    ShowBlocker();
}

void GateController::RestoreClosedForGood() {
    ShutForGood();
    SetIsClosedWithoutAnimation(true);
}

void GateController::ShutForGood() {
    SetIsInteractable(false);
    _closedForGood = true;
    StopTrackingAll();
}

void GateController::ShowBlocker() {
    if (engine::GameObject* wall = blocker.Get()) wall->SetActive(_isClosed);
}

void GateController::Start() {
    PlayerCharacterInteractableRegion::Start();
    _animator = GetComponentInChildren<engine::Animator>();
    SetIsClosedWithoutAnimation(openConditions.empty() ? _isClosed : true);
    if (_closedForGood) return;
    // A condition already met opens the gate inside this loop; the later ones are still started and checked.
    for (const auto& entry : openConditions) {
        GameplayCondition* condition = entry.Get();
        if (condition == nullptr) continue;
        condition->watcher = this;
        condition->StartTracking();
        condition->Check();
    }
}

void GateController::ConditionMet(GameplayCondition&) {
    // A condition started after the one that opened the gate may still report; it must not open the gate
    // behind a hero it has shut in.
    if (_closedForGood) return;
    SetIsClosed(false);
    StopTrackingAll();
}

void GateController::StopTrackingAll() {
    for (const auto& entry : openConditions) {
        if (GameplayCondition* condition = entry.Get()) condition->StopTracking();
    }
}

void GateController::OnExitRegion(PlayerCharacter& hero) {
    if (stayPermanentlyOpen) return;
    engine::Plane gatePlane(transform().forward(), transform().position());
    // Leaving backwards, the way the hero came, changes nothing.
    if (!gatePlane.GetSide(hero.transform().position())) return;
    ShutForGood();
    SetIsClosed(true);
}

void GateController::Reflect(engine::Fields<GateController>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("openConditions", &GateController::openConditions);
    fields.Field("blocker", &GateController::blocker);
    fields.Field("stayPermanentlyOpen", &GateController::stayPermanentlyOpen);
    fields.Field("isClosed", &GateController::_isClosed);
}

}  // namespace gloam
