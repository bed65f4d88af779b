/*
 * Holds one row of sword settings per level and the mode to switch to. Activation reads the row
 * picked by the current level and copies it to the weapon.
 */
#pragma once

#include <vector>

#include "game/hero/UserBoomerangSwordAlternateAttack.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The boomerang sword in the alternate slot, with the row's reach, blast and damage scalings.
class UpgradeAlternateBoomerangSword final : public UpgradeData {
public:
    struct Level {
        float maxDistance = 9;
        float AoE = 3;
        UserBoomerangSwordAlternateAttack::SwordScaling throwScaling;
        float dotInterval = 1;
        float destinationStayDuration = 2;
        UserBoomerangSwordAlternateAttack::SwordScaling stayScaling;
        UserBoomerangSwordAlternateAttack::SwordScaling returnScaling;

        static void Reflect(engine::Fields<Level>& fields);
    };

    // Belongs to the upgrade and not to a row, so going up a level keeps the same mode.
    int alternateModeID = 2;
    std::vector<Level> levels;

    // The row count is the level cap: three rows allow levels 1 to 3.
    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeAlternateBoomerangSword>& fields);
};

}  // namespace gloam
