#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// The ranged slot switches to the explosive shot; the row only tells its blast in the description.
class UpgradeRangedModesExplosiveShot final : public UpgradeData {
public:
    struct Level {
        float aoeDamageMultiplier = 0;
        float aoeRadius = 0;
        float aoePushbackForceMultiplier = 0;
        float aoePushbackTimeMultiplier = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    int rangedModeID = 0;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedModesExplosiveShot>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
