/*
 * Holds the running amount of a currency, reports changes as bus events and stores the amount
 * under the currency's key. Changing an amount does not save it; Save has to be called for that.
 */
#include "game/progression/Currency.h"

#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/save/SaveStore.h"
#include "game/foundation/EventManager.h"

namespace gloam {

// Coins and keys pass no set event, so as constructed their Set raises nothing; lives announce
// both kinds of change.
CoinsCurrency::CoinsCurrency() : Currency("CoinsCurrency", std::string(EventManager::PlayerAddedCoins), {}) {}

KeysCurrency::KeysCurrency() : Currency("KeysCurrency", std::string(EventManager::PlayerAddedKeys), {}) {}

LivesCurrency::LivesCurrency()
    : Currency("LivesCurrency", std::string(EventManager::PlayerAddedLives), std::string(EventManager::PlayerSetLives)) {}

namespace {

// Never below 0, and never past the largest int however large the change.
int Clamped(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max())); }

}  // namespace

void Currency::Add(int value) {
    // Summed in 64 bits so the clamp sees the true result: 2147483647 plus 1 stays at 2147483647
    // instead of overflowing.
    amount = Clamped(static_cast<long long>(amount) + value);
    Raise(addedEventHook, value);
}

bool Currency::Remove(int value) {
    if (amount < value) return false;
    amount = Clamped(static_cast<long long>(amount) - value);
    Raise(addedEventHook, -value);
    return true;
}

void Currency::Set(int newAmount) {
    amount = std::max(0, newAmount);
    Raise(setEventHook, amount);
}

void Currency::Save() { engine::Application::Current().GetService<engine::SaveStore>().Save(Key(), amount); }

void Currency::Load(int defaultAmount) {
    // Loading raises no event.
    amount = engine::Application::Current().GetService<engine::SaveStore>().Load(Key(), defaultAmount);
}

const std::string& Currency::Key() {
    // An emptied key falls back to the class name.
    if (key.empty()) key = className_;
    return key;
}

void Currency::Raise(std::string_view eventName, int value) const {
    if (eventName.empty()) return;
    EventManager::TriggerEvent(eventName, EventParam::NewInstance({}, {}, BoxedValue(value)));
}

}  // namespace gloam
