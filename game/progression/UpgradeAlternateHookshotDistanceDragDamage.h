#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// The hookshot hurts what it drags: every tickInterval seconds of dragging, damage for the distance
// covered since the last tick.
class UpgradeAlternateHookshotDistanceDragDamage final : public UpgradeData {
public:
    struct Level {
        float tickInterval = 0.1f;
        float distanceAsDamageMultiplier = 0.1f;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeAlternateHookshotDistanceDragDamage>& fields);
};

}  // namespace gloam
