/*
 * Entering the region remembers the hero and puts a callback into the overrideTapCommand of that
 * hero's input handler. Leaving takes it out again, and so does the tap itself before it starts
 * the cutscene.
 */
#include "game/world/TimelineOnTapRegion.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ComponentCast.h"
#include "game/input/PlayerInputHandler.h"

namespace gloam {

void TimelineOnTapRegion::OnEnterRegion(PlayerCharacter& hero) {
    playerCharacter = hero;
    SetTapCommand(&hero, [self = engine::Ref<TimelineOnTapRegion>(*this)] {
        // The region is looked up through the Ref at tap time, so a callback that outlives the
        // region does nothing.
        if (TimelineOnTapRegion* region = self.Get()) region->OnTap();
    });
}

void TimelineOnTapRegion::OnExitRegion(PlayerCharacter&) {
    SetTapCommand(playerCharacter.Get(), nullptr);
    playerCharacter.Reset();
}

void TimelineOnTapRegion::SetTapCommand(PlayerCharacter* hero, std::function<void()> command) {
    if (hero == nullptr) return;
    // Does nothing when the active handler is of another type. Passing nullptr as the command
    // clears the override.
    auto* handler = dynamic_cast<PlayerInputHandler*>(hero->ActiveInputHandler());
    if (handler != nullptr) handler->overrideTapCommand = std::move(command);
}

void TimelineOnTapRegion::OnTap() {
    SetTapCommand(playerCharacter.Get(), nullptr);
    SetIsInteractable(false);
    if (TimelineController* controller = timelineController.Get()) controller->Play();
    if (IRegionIndicator* marker = indicator.type()) marker->Stop();
}

void TimelineOnTapRegion::Reflect(engine::Fields<TimelineOnTapRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("timelineController", &TimelineOnTapRegion::timelineController);
}

}  // namespace gloam
