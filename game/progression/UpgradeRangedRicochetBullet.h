/*
 * Holds the ricochet rows and declares the step that hands the current one to the hero's weapons.
 */
#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// Bullets that hit may bounce on to enemies nearby.
class UpgradeRangedRicochetBullet final : public UpgradeData {
public:
    // A row starts with these values until loading replaces them.
    struct Level {
        float ricochectRadius = 10;
        float ricochetChance = 0.6f;
        int ricochetCount = 1;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    // One row per level, so an empty list gives 0.
    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedRicochetBullet>& fields);
};

}  // namespace gloam
