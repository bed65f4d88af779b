#pragma once

#include <memory>

#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// More experience from every kill. Its modifier on the hero's xpMultiplier is replaced at every
// level-up and reload.
class UpgradeStatsXpGainMultiplier final : public UpgradeStatModifierAsLevel {
public:
    void AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) override;

    static void Reflect(engine::Fields<UpgradeStatsXpGainMultiplier>& fields);
};

}  // namespace gloam
