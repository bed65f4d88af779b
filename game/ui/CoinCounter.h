/*
 * Adapts CurrencyCounter to coins by overriding its hooks for text, balance, event name and shine.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/ui/CurrencyCounter.h"
#include "game/ui/MultiText.h"

namespace gloam {

// The HUD number of the run's coins.
class CoinCounter final : public CurrencyCounter {
public:
    engine::Ref<MultiText> coinsAmountText;

    static void Reflect(engine::Fields<CoinCounter>& fields);

protected:
    // Gives null when no text is assigned, so callers have to check.
    MultiText* AmountText() const override { return coinsAmountText.Get(); }
    int WalletAmount() const override;
    std::string_view AddedEventName() const override;
    bool Shines() const override { return true; }
};

}  // namespace gloam
