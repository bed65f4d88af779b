/*
 * Both ways in, Start with displayOnStart set and the hero's entry, switch the region's
 * interaction off and start the routine that activates the pieces after the delay. Only entry
 * calls Hook on the tutorial.
 */
#include "game/world/TutorialStartRegion.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void TutorialStartRegion::Start() {
    PlayerCharacterInteractableRegion::Start();
    if (!displayOnStart) return;
    SetIsInteractable(false);
    Display();
}

void TutorialStartRegion::OnEnterRegion(PlayerCharacter&) {
    SetIsInteractable(false);
    Display();
    // Runs without waiting for displayDelay, so the tutorial can be hooked before its pieces are
    // visible.
    if (TutorialBase* hooked = tutorial.Get()) hooked->Hook();
}

// Started on the shared runner instead of on this region, which is why the routine takes a Ref and
// checks it after the wait.
void TutorialStartRegion::Display() { CoroutineRunner::Instance()->StartRoutine(DisplayRoutine(*this, displayDelay)); }

engine::Routine TutorialStartRegion::DisplayRoutine(engine::Ref<TutorialStartRegion> self, float delay) {
    // With a delay of 0 the routine goes straight on to the pieces.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    TutorialStartRegion* region = self.Get();
    if (region == nullptr) co_return;
    for (const auto& piece : region->objects) {
        if (engine::GameObject* object = piece.Get()) object->SetActive(true);
    }
}

void TutorialStartRegion::Reflect(engine::Fields<TutorialStartRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("displayOnStart", &TutorialStartRegion::displayOnStart);
    fields.Field("displayDelay", &TutorialStartRegion::displayDelay);
    fields.Field("objects", &TutorialStartRegion::objects);
    fields.Field("tutorial", &TutorialStartRegion::tutorial);
}

}  // namespace gloam
