/*
 * Runs a checkpoint that fires once: isActivated decides at start whether it can be entered, and
 * the first entry sets the flag, saves and then announces it.
 */
#include "game/levels/Checkpoint.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"

namespace gloam {

void Checkpoint::Start() {
    PlayerCharacterInteractableRegion::Start();
    Initialize();
}

void Checkpoint::Initialize() { SetIsInteractable(!isActivated); }

void Checkpoint::OnEnterRegion(PlayerCharacter&) {
    // Keeps a checkpoint already reached from saving and announcing again.
    if (isActivated) return;
    SetIsInteractable(false);
    // Before the save, so the checkpoint is saved as reached.
    isActivated = true;
    // Without a save system the checkpoint still counts as reached and the event still goes out.
    if (SaveSystem* saves = SaveSystem::Instance().Get()) saves->SaveLastCheckpoint();
    EventManager::TriggerEvent(EventManager::OnCheckpointReached, EventParam::NewInstance(gameObject(), {}));
}

void Checkpoint::Reflect(engine::Fields<Checkpoint>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("icon", &Checkpoint::icon);
    fields.Field("orderInLevel", &Checkpoint::orderInLevel);
    fields.Field("isActivated", &Checkpoint::isActivated);
    fields.Field("portalLocation", &Checkpoint::portalLocation);
}

}  // namespace gloam
