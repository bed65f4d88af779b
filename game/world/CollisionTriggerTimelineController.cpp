/*
 * Ties a timeline to the player region on the same object. Start subscribes to the region's enter
 * and exit events; entering plays the timeline, and leaving stops it when that is enabled.
 */
#include "game/world/CollisionTriggerTimelineController.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/GRLogger.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

void CollisionTriggerTimelineController::Start() {
    TimelineController::Start();
    // The conflicting pair is only logged: both options keep their values, and the subscriptions
    // below are still made.
    if (disableColliderAfterTrigger && stopOnExit) {
        GRLogger::Error("Can't have timeline stop on exit and disable collider after trigger!");
    }
    auto* region = GetComponent<PlayerCharacterInteractableRegion>();
    // Without a region nothing is subscribed, so this class never starts the timeline by itself.
    if (region == nullptr) return;
    region->onRegionEnter.Add(Handler<PlayerCharacter&>::Bind(*this, &CollisionTriggerTimelineController::OnHeroEntered));
    region->onRegionExit.Add(Handler<PlayerCharacter&>::Bind(*this, &CollisionTriggerTimelineController::OnHeroLeft));
}

void CollisionTriggerTimelineController::OnHeroEntered(PlayerCharacter&) {
    if (disableColliderAfterTrigger) {
        // The region is switched off before playback starts, which makes this a one-time trigger
        // unless something makes the region interactable again.
        if (auto* region = GetComponent<PlayerCharacterInteractableRegion>()) region->SetIsInteractable(false);
    }
    Play();
}

void CollisionTriggerTimelineController::OnHeroLeft(PlayerCharacter&) {
    if (stopOnExit) Stop();
}

void CollisionTriggerTimelineController::Reflect(engine::Fields<CollisionTriggerTimelineController>& fields) {
    fields.Base<TimelineController>();
    fields.Field("stopOnExit", &CollisionTriggerTimelineController::stopOnExit);
    fields.Field("disableColliderAfterTrigger", &CollisionTriggerTimelineController::disableColliderAfterTrigger);
}

}  // namespace gloam
