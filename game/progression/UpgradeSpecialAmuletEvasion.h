#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// The hero evades more while the amulet heals: the row value is the flat evasion it adds.
class UpgradeSpecialAmuletEvasion final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeSpecialAmuletEvasion>& fields);
};

}  // namespace gloam
