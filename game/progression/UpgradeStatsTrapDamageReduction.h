#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Traps and hazards hurt the hero less: its resistance to environment hits becomes the row value as a
// percentage. A hero authored without a resistance table gets a neutral one.
class UpgradeStatsTrapDamageReduction final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeStatsTrapDamageReduction>& fields);
};

}  // namespace gloam
