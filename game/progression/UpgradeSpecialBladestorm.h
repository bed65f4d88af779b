#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The bladestorm in the special slot, with the row's damage and proc-chance scaling caps.
class UpgradeSpecialBladestorm final : public UpgradeData {
public:
    struct Level {
        engine::Vector2 damageScalingCap = {0.5f, 0.8f};
        engine::Vector2 procChanceScalingCap = {1.0f, 1.0f};

        static void Reflect(engine::Fields<Level>& fields);
    };

    int specialModeID = 2;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeSpecialBladestorm>& fields);
};

}  // namespace gloam
