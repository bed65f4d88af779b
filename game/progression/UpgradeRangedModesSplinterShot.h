#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// The ranged slot switches to the splinter shot; the row only tells its spread in the description.
class UpgradeRangedModesSplinterShot final : public UpgradeData {
public:
    struct Level {
        float additionalProjectilesAngleOffset = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    int rangedModeID = 0;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRangedModesSplinterShot>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
