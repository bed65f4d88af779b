#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// Heavier sword swings: the hero's melee animations play slower by the row's factor.
class UpgradeMeleePowerSlash : public UpgradeData {
public:
    struct Level {
        float animationSlowDownMultiplier = 1.0f;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    static void Reflect(engine::Fields<UpgradeMeleePowerSlash>& fields);
};

}  // namespace gloam
