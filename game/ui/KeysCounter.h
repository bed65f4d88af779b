#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/ui/CurrencyCounter.h"
#include "game/ui/MultiText.h"

namespace gloam {

// The HUD number of the run's keys (it never shines).
class KeysCounter final : public CurrencyCounter {
public:
    engine::Ref<MultiText> keysAmountText;

    static void Reflect(engine::Fields<KeysCounter>& fields);

protected:
    MultiText* AmountText() const override { return keysAmountText.Get(); }
    int WalletAmount() const override;
    std::string_view AddedEventName() const override;
    bool Shines() const override { return false; }
};

}  // namespace gloam
