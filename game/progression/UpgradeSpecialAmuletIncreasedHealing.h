#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// The healing amulet heals the row value a tick.
class UpgradeSpecialAmuletIncreasedHealing final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeSpecialAmuletIncreasedHealing>& fields);
};

}  // namespace gloam
