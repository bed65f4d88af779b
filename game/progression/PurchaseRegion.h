#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/TriggerBool.h"
#include "game/progression/PriceTag.h"

namespace gloam {

class Currency;

// The price of the lockable region beside it, in coins or keys, with its floating tag. Every change of the
// wallet re-checks whether the price can be paid; a successful purchase spends it once and removes the tag.
class PurchaseRegion final : public engine::Behaviour {
public:
    enum class CurrencyType { COINS = 0, KEYS = 1 };

    CurrencyType currencyType = CurrencyType::COINS;
    int price = 100;
    TriggerBool hasEnoughCurrency{false};
    engine::Ref<PriceTag> priceTag;

    void Check();
    // False, spending nothing, when short.
    bool TryPurchase();
    void OnCurrencyAdded(const EventParam& param);

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<PurchaseRegion>& fields);

private:
    // The player state's keys or coins; none without a player state.
    Currency* Wallet() const;
    void Listen(bool listen);

    bool listening_ = false;
};

inline engine::EnumDescription<PurchaseRegion::CurrencyType> ReflectEnum(PurchaseRegion::CurrencyType) {
    return {"PurchaseRegion.CurrencyType",
            {{"COINS", PurchaseRegion::CurrencyType::COINS}, {"KEYS", PurchaseRegion::CurrencyType::KEYS}}};
}

}  // namespace gloam
