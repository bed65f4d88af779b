/*
 * Switches a canvas and everything that runs on it as one unit. SetEnabled drives the listed
 * behaviours and objects, then the group's input, then the canvas, and remembers the state. Add
 * extends the behaviour list at run time and brings newcomers to that remembered state.
 */
#include "game/ui/CanvasEnabler.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/effects/BuoyancyBob.h"
#include "game/effects/KeepRotation.h"
#include "game/ui/BackButton.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

void CanvasEnabler::Awake() {
    // A reference that is already assigned wins; only an empty one is looked up on this object.
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void CanvasEnabler::SetEnabled(bool enabled) {
    // The state starts as false, so a first SetEnabled(false) returns here and leaves the parts as
    // they were set up.
    if (enabled == isEnabled_) return;
    for (const auto& behaviour : behaviours) {
        if (engine::Behaviour* live = behaviour.Get()) live->SetEnabled(enabled);
    }
    for (const auto& object : gameObjects) {
        if (engine::GameObject* live = object.Get()) live->SetActive(enabled);
    }
    if (canvasGroup) SetInteractable(enabled);
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(enabled);
    isEnabled_ = enabled;
}

void CanvasEnabler::SetInteractable(bool interactable) {
    // Only input changes here, not alpha, so a group without input stays visible.
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    group->interactable = interactable;
    group->blocksRaycasts = interactable;
}

void CanvasEnabler::Add(engine::GameObject& object) {
    std::vector<engine::Behaviour*> found;
    // Passing true includes inactive children, which may be activated later.
    for (auto* animator : object.GetComponentsInChildren<engine::Animator>(true)) found.push_back(animator);
    for (auto* bob : object.GetComponentsInChildren<BuoyancyBob>(true)) found.push_back(bob);
    for (auto* keep : object.GetComponentsInChildren<KeepRotation>(true)) found.push_back(keep);
    for (auto* shiny : object.GetComponentsInChildren<ShinyElement>(true)) found.push_back(shiny);
    for (auto* back : object.GetComponentsInChildren<BackButton>(true)) found.push_back(back);
    for (engine::Behaviour* behaviour : found) {
        // Needed at once: a later SetEnabled with the unchanged value returns early and would not
        // reach the newcomer.
        behaviour->SetEnabled(isEnabled_);
        behaviours.emplace_back(behaviour);
    }
}

void CanvasEnabler::Reflect(engine::Fields<CanvasEnabler>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("canvas", &CanvasEnabler::canvas);
    fields.Field("canvasGroup", &CanvasEnabler::canvasGroup);
    fields.Field("behaviours", &CanvasEnabler::behaviours);
    fields.Field("gameObjects", &CanvasEnabler::gameObjects);
}

}  // namespace gloam
