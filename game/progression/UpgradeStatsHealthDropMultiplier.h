#pragma once

#include <memory>

#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// Hearts drop more often. Its modifier on the hero's heartCollectableDropRate is replaced at every
// level-up and reload.
class UpgradeStatsHealthDropMultiplier final : public UpgradeStatModifierAsLevel {
public:
    void AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) override;

    static void Reflect(engine::Fields<UpgradeStatsHealthDropMultiplier>& fields);
};

}  // namespace gloam
