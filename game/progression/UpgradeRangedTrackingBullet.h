#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// Bullets steer toward their target; a piercing bullet picks its next target within a cone and a distance
// read from the owned upgrade's row.
class UpgradeRangedTrackingBullet : public UpgradeData {
public:
    struct Level {
        float maxTurnAngleForBullet = 0;
        float maxAngleTowardsNextEnemyIfStackedWithPiercingBullet = 0;
        float maxDistanceTowardNextEnemyIfStackedWithPiercingBullet = 0;
        // Only told in the description.
        float timeDelayBeforeTrackingStarts = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedTrackingBullet>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
