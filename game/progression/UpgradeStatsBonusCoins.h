#pragma once

#include <memory>

#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// More coins from every collection. Its modifier on the hero's extraCoinEarnings is replaced at every
// level-up and reload.
class UpgradeStatsBonusCoins final : public UpgradeStatModifierAsLevel {
public:
    void AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) override;

    static void Reflect(engine::Fields<UpgradeStatsBonusCoins>& fields);
};

}  // namespace gloam
