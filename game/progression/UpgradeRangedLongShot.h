#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// Shots hit harder the farther they fly: switches on the long shot with the row's factor and offset.
class UpgradeRangedLongShot final : public UpgradeData {
public:
    struct Level {
        float distanceAsDamageMultiplier = 0.75f;
        float distanceRemapOffset = 5;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedLongShot>& fields);
};

}  // namespace gloam
