#pragma once

#include <vector>

#include "game/combat/AttackType.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Every few attacks of the counting kind a fan of tracking rockets flies by itself, with the row's fan, blast
// and tracking.
class UpgradeNStrikeRockets final : public UpgradeData {
public:
    struct Level {
        int attacksNeededToTrigger = 0;
        int numberOfRockets = 0;
        float maxRocketAngleFromCenter = 0;
        float aoeDamageMultiplier = 0;
        float aoeRadius = 0;
        float aoePushbackForceMultiplier = 0;
        float aoePushbackTimeMultiplier = 0;
        float maxTurnAngleForBulletTracking = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AttackType countingAttackType = AttackType::Ranged;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeNStrikeRockets>& fields);
};

}  // namespace gloam
