/*
 * Hook adds two triggers, a joystick tap and the kill event, and both lead to Complete. Complete
 * saves the result, removes both triggers, hides the hints and schedules the object's destruction.
 */
#include "game/world/TutorialShotgun.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/enemies/CrabCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/world/TutorialEndRegion.h"

namespace gloam {

void TutorialShotgun::Hook() {
    // Without a joystick the tutorial can still complete through a crab kill.
    if (GameJoystick* found = engine::FindObjectOfType<GameJoystick>()) {
        joystick = found;
        tapListener_ = found->onTap.Add([self = engine::Ref<TutorialShotgun>(*this)] {
            if (TutorialShotgun* tutorial = self.Get()) tutorial->Complete();
        });
    }
    EventManager::StartListening(EventManager::CharacterIsKilled,
                                 EventHandler::Bind(*this, &TutorialShotgun::OnCharacterKilled));
}

void TutorialShotgun::OnCharacterKilled(const EventParam& param) {
    engine::GameObject* killed = param.EventTarget().Get();
    if (!param.EventOrigin() || killed == nullptr) return;
    // A killed object without an EnemyCharacter gives null here as well, so it is ignored like any
    // enemy that is not a crab.
    if (dynamic_cast<CrabCharacter*>(killed->GetComponent<EnemyCharacter>()) == nullptr) return;
    Complete();
}

// Runs from Complete and again from OnDestroy, which also covers a tutorial destroyed before it
// was completed.
void TutorialShotgun::StopListening() {
    EventManager::StopListening(EventManager::CharacterIsKilled,
                                EventHandler::Bind(*this, &TutorialShotgun::OnCharacterKilled));
    if (GameJoystick* stick = joystick.Get()) stick->onTap.Remove(tapListener_);
}

void TutorialShotgun::Complete() {
    TutorialBase::Complete();
    // The object lives on for kCleanupSeconds, and without this a further tap or kill in that time
    // would complete the tutorial again.
    StopListening();
    if (engine::GameObject* finger = fingerUI.Get()) finger->SetActive(false);
    PlayHide(animators);
    engine::Object::Destroy(gameObject(), kCleanupSeconds);
}

void TutorialShotgun::OnDestroy() { StopListening(); }

void TutorialShotgun::Reflect(engine::Fields<TutorialShotgun>& fields) {
    fields.Base<TutorialBase>();
    fields.Field("fingerUI", &TutorialShotgun::fingerUI);
    fields.Field("animators", &TutorialShotgun::animators);
}

}  // namespace gloam
