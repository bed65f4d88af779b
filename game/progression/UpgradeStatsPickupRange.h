#pragma once

#include <memory>

#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// Pickups are drawn in from farther away. Its modifier on the hero's pickupRangeMultiplier is replaced at every
// level-up and reload.
class UpgradeStatsPickupRange final : public UpgradeStatModifierAsLevel {
public:
    void AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) override;

    static void Reflect(engine::Fields<UpgradeStatsPickupRange>& fields);
};

}  // namespace gloam
