#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Faster bullets: every ranged weapon of the hero fires them at the row value times their speed.
class UpgradeRangedPowerBullet final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedPowerBullet>& fields);
};

}  // namespace gloam
