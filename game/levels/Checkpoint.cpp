#include "game/levels/Checkpoint.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"

namespace gloam {

void Checkpoint::Start() { Initialize(); }

void Checkpoint::Initialize() { SetInteractable(!isActivated); }

void Checkpoint::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(interactable);
}

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (!interactable_) return;
    if (auto* hero = other.gameObject().GetComponentInParent<PlayerCharacter>()) OnEnterRegion(*hero);
}

void Checkpoint::OnEnterRegion(PlayerCharacter&) {
    if (isActivated) return;
    SetInteractable(false);
    // Before the save, so the checkpoint is saved as reached.
    isActivated = true;
    if (SaveSystem* saves = SaveSystem::Instance().Get()) saves->SaveLastCheckpoint();
    EventManager::TriggerEvent(EventManager::OnCheckpointReached, EventParam::NewInstance(gameObject(), {}));
}

void Checkpoint::Reflect(engine::Fields<Checkpoint>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("icon", &Checkpoint::icon);
    fields.Field("orderInLevel", &Checkpoint::orderInLevel);
    fields.Field("isActivated", &Checkpoint::isActivated);
    fields.Field("portalLocation", &Checkpoint::portalLocation);
}

}  // namespace gloam
