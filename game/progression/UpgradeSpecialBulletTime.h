#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// Bullet time in the special slot, with the row's cone and tick.
class UpgradeSpecialBulletTime final : public UpgradeData {
public:
    struct Level {
        float coneAngle = 30;
        float tickInterval = 1;

        static void Reflect(engine::Fields<Level>& fields);
    };

    int specialModeID = 3;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeSpecialBulletTime>& fields);
};

}  // namespace gloam
