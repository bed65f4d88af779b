/*
 * Holds a camera look and asks the rig to tween to it when the hero enters. With transition
 * conditions left, entering only puts the region in the shared queue slot, and ConditionMet later
 * runs the tween if the region still holds that slot. Start makes the region the watcher of its
 * conditions, and OnDestroy ends their tracking.
 */
#include "game/camera/CameraCutRegion.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"

namespace gloam {

engine::Ref<CameraCutRegion> CameraCutRegion::queuedTransition_;

void CameraCutRegion::Start() {
    PlayerCharacterInteractableRegion::Start();
    InjectWatcherIntoConditions();
    cameraController_ = engine::FindObjectOfType<CameraMovement>();
}

void CameraCutRegion::OnDestroy() {
    // Clears the slot only when it is this region's own; another region's waiting transition
    // stays.
    if (QueuedTransition() == this) queuedTransition_.Reset();
    // The conditions may outlive the region for a moment at a scene's end; they must not report to it.
    StopTracking(transitionConditions);
    StopTracking(disableConditions);
}

void CameraCutRegion::InjectWatcherIntoConditions() {
    for (const auto* list : {&transitionConditions, &disableConditions}) {
        for (const auto& entry : *list) {
            GameplayCondition* condition = entry.Get();
            if (condition == nullptr) continue;
            condition->watcher = this;
            condition->StartTracking();
        }
    }
}

void CameraCutRegion::OnEnterRegion(PlayerCharacter& hero) {
    PlayerCharacterInteractableRegion::OnEnterRegion(hero);
    // The list is emptied once a condition is met, so an empty list covers both "none were set"
    // and "already met".
    if (!transitionConditions.empty()) {
        queuedTransition_ = this;
        return;
    }
    RunTransition();
}

void CameraCutRegion::RunTransition() {
    // Entering again asks for the look already targeted, which the rig ignores.
    if (CameraMovement* rig = cameraController_.Get()) {
        rig->CameraTween(parameters, easeCSS, overrideSmoothness, overrideSmoothnessValue);
    }
}

void CameraCutRegion::ConditionMet(GameplayCondition& condition) {
    // Disabling is handled first: a condition in both lists frees the slot here, so the check
    // further down finds nothing queued and no tween runs.
    if (Holds(disableConditions, condition)) {
        SetIsInteractable(false);
        if (QueuedTransition() == this) queuedTransition_.Reset();
        StopTracking(transitionConditions);
        // The disable list is not emptied, so OnDestroy calls StopTracking on it again; conditions
        // must bear the repeat.
        StopTracking(disableConditions);
    }
    if (!Holds(transitionConditions, condition)) return;
    // If the hero has not entered yet, nothing is queued and the condition only opens the way for
    // the next entry.
    if (QueuedTransition() == this) {
        RunTransition();
        queuedTransition_.Reset();
    }
    // Once one is met, later entries tween at once; a transition another region replaced never runs.
    StopTracking(transitionConditions);
    transitionConditions.clear();
}

bool CameraCutRegion::Holds(const std::vector<engine::Ref<GameplayCondition>>& list, const GameplayCondition& condition) {
    // Matches by address, so an empty entry never matches.
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &condition; });
}

void CameraCutRegion::StopTracking(const std::vector<engine::Ref<GameplayCondition>>& list) {
    for (const auto& entry : list) {
        if (GameplayCondition* condition = entry.Get()) condition->StopTracking();
    }
}

void CameraCutRegion::Reflect(engine::Fields<CameraCutRegion>& fields) {
    // The rig is not listed, since Start finds it in the scene.
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("parameters", &CameraCutRegion::parameters);
    fields.Field("easeCSS", &CameraCutRegion::easeCSS);
    fields.Field("overrideSmoothness", &CameraCutRegion::overrideSmoothness);
    fields.Field("overrideSmoothnessValue", &CameraCutRegion::overrideSmoothnessValue);
    fields.Field("transitionConditions", &CameraCutRegion::transitionConditions);
    fields.Field("disableConditions", &CameraCutRegion::disableConditions);
}

}  // namespace gloam
