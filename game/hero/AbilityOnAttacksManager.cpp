/*
 * Keeps at most one attack-counting ability alive and tells it when the hero's attacks change.
 * Activation swaps the ability in and puts a single handler on the event bus; each event then
 * leads to a delayed call that makes the ability look up its counting attack again. Destruction
 * takes the handler off the bus before it frees the ability.
 */
#include "game/hero/AbilityOnAttacksManager.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void AbilityOnAttacksManager::ActivateAbility(std::unique_ptr<AbilityOnAttacksPerformed> newAbility, PlayerCharacter& hero) {
    // The old ability gives up its pending strike and override before the new one subscribes, so
    // the two never count side by side.
    if (_activeAbility != nullptr) _activeAbility->Deactivate();
    _activeAbility = std::move(newAbility);
    // Without an attack manager the ability is still stored, but it has no subscriptions.
    if (_activeAbility != nullptr && hero.attackManager.Get() != nullptr) _activeAbility->Activate(*hero.attackManager);
    Listen(true);
}

void AbilityOnAttacksManager::OnDestroy() {
    Listen(false);
    _activeAbility.reset();
}

void AbilityOnAttacksManager::Listen(bool listen) {
    // Repeated activations would otherwise add the handler again, and one removal might not undo
    // them.
    if (listen == listening_) return;
    listening_ = listen;
    auto handler = EventHandler::Bind(*this, &AbilityOnAttacksManager::OnPlayerAttacksChanged);
    if (listen) {
        EventManager::StartListening(EventManager::PlayerAttacksChanged, handler);
    } else {
        EventManager::StopListening(EventManager::PlayerAttacksChanged, handler);
    }
}

// The weapons switch during the frame; the counting attack is looked up once they are settled.
void AbilityOnAttacksManager::OnPlayerAttacksChanged(const EventParam&) {
    // The call runs on the shared routine host and can outlive this component, so it holds a Ref
    // and checks it instead of capturing this.
    UtilityFunctions::DelayedCall([self = engine::Ref<AbilityOnAttacksManager>(*this)] {
        AbilityOnAttacksManager* live = self.Get();
        if (live != nullptr && live->_activeAbility != nullptr) live->_activeAbility->OnPlayerAttacksChanged();
    }, engine::WaitForEndOfFrame{});
}

void AbilityOnAttacksManager::Reflect(engine::Fields<AbilityOnAttacksManager>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
