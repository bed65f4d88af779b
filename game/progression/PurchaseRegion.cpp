/*
 * Watches one currency of the player state and reports whether the price can be paid. Start
 * subscribes and wires the tag to hasEnoughCurrency, Check refreshes that value on currency
 * events, and TryPurchase spends the price and ends the watching.
 */
#include "game/progression/PurchaseRegion.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"

namespace gloam {

Currency* PurchaseRegion::Wallet() const {
    PlayerState* state = PlayerState::Instance().Get();
    if (state == nullptr) return nullptr;
    if (currencyType == CurrencyType::KEYS) return &state->Keys;
    return &state->Coins;
}

void PurchaseRegion::Listen(bool listen) {
    // Repeated calls change nothing, so OnDestroy can follow a purchase that has already stopped
    // listening.
    if (listen == listening_) return;
    listening_ = listen;
    // The event follows currencyType, which must stay the same between start and stop for both to
    // address one event.
    std::string_view event =
        currencyType == CurrencyType::KEYS ? EventManager::PlayerAddedKeys : EventManager::PlayerAddedCoins;
    auto handler = EventHandler::Bind(*this, &PurchaseRegion::OnCurrencyAdded);
    if (listen) {
        EventManager::StartListening(event, handler);
    } else {
        EventManager::StopListening(event, handler);
    }
}

void PurchaseRegion::Start() {
    Listen(true);
    if (PriceTag* tag = priceTag.Get()) {
        if (ITextBox* box = tag->text.type()) box->SetText("x" + std::to_string(price));
        // The callbacks outlive the tag, which a purchase destroys, so they hold a reference and
        // test it.
        engine::Ref<PriceTag> tagRef(*tag);
        hasEnoughCurrency.onTrue.Add([tagRef]() {
            if (PriceTag* live = tagRef.Get()) live->Unlock();
        });
        hasEnoughCurrency.onFalse.Add([tagRef]() {
            if (PriceTag* live = tagRef.Get()) live->Lock();
        });
    }
    // Must precede SetStyle, which reads the result.
    Check();
    if (PriceTag* tag = priceTag.Get()) tag->SetStyle(hasEnoughCurrency.Value());
}

void PurchaseRegion::OnDestroy() { Listen(false); }

void PurchaseRegion::Check() {
    Currency* wallet = Wallet();
    // An exact amount is enough: 100 coins pay a price of 100.
    hasEnoughCurrency.SetValue(wallet != nullptr && wallet->amount >= price);
}

bool PurchaseRegion::TryPurchase() {
    Currency* wallet = Wallet();
    if (wallet == nullptr || !wallet->Remove(price)) return false;
    Listen(false);
    if (PriceTag* tag = priceTag.Get()) engine::Object::Destroy(tag->gameObject());
    return true;
}

void PurchaseRegion::OnCurrencyAdded(const EventParam&) { Check(); }

void PurchaseRegion::Reflect(engine::Fields<PurchaseRegion>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("currencyType", &PurchaseRegion::currencyType);
    fields.Field("price", &PurchaseRegion::price);
    fields.Field("priceTag", &PurchaseRegion::priceTag);
}

}  // namespace gloam
