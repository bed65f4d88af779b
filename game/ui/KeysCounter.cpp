/*
 * Supplies the shared currency counter with the run's keys: the amount from PlayerState and the
 * event that reports added keys.
 */
#include "game/ui/KeysCounter.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"

namespace gloam {

int KeysCounter::WalletAmount() const {
    PlayerState* state = PlayerState::Instance().Get();
    // Without a PlayerState the count is 0, so the counter still gets a number to show.
    return state != nullptr ? state->Keys.amount : 0;
}

std::string_view KeysCounter::AddedEventName() const { return EventManager::PlayerAddedKeys; }

void KeysCounter::Reflect(engine::Fields<KeysCounter>& fields) {
    fields.Base<CurrencyCounter>();
    fields.Field("keysAmountText", &KeysCounter::keysAmountText);
}

}  // namespace gloam
