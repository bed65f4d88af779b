#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Bullets go through enemies: as many as the row value, truncated. Written to the ranged weapons on active
// objects; one inactive now is set at the next level-up or reload.
class UpgradeRangedPiercingBullet final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedPiercingBullet>& fields);
};

}  // namespace gloam
