#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// A bullet that hits a unit bursts into pieces that fly on in a fan; the bullets read the owned
// upgrade's row when they burst.
class UpgradeRangedShrapnelBullet final : public UpgradeData {
public:
    struct Level {
        int numberOfShrapnel = 0;
        // Degrees to either side of the bullet's flight.
        float maxAngleOfShrapnel = 0;
        float shrapnelDamageMultiplier = 0;
        float shrapnelSpeedMultiplier = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedShrapnelBullet>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
