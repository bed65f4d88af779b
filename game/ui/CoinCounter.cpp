/*
 * Supplies CurrencyCounter with the coin balance from PlayerState and the name of the event for
 * added coins.
 */
#include "game/ui/CoinCounter.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"

namespace gloam {

int CoinCounter::WalletAmount() const {
    PlayerState* state = PlayerState::Instance().Get();
    // Without a PlayerState the balance reads as 0.
    return state != nullptr ? state->Coins.amount : 0;
}

std::string_view CoinCounter::AddedEventName() const { return EventManager::PlayerAddedCoins; }

void CoinCounter::Reflect(engine::Fields<CoinCounter>& fields) {
    fields.Base<CurrencyCounter>();
    fields.Field("coinsAmountText", &CoinCounter::coinsAmountText);
}

}  // namespace gloam
