#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// An upgrade tuned by one number per level.
class UpgradeSingleValuePerLevel : public UpgradeData {
public:
    struct Level {
        float value = 0.75f;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    static void Reflect(engine::Fields<UpgradeSingleValuePerLevel>& fields);

protected:
    UpgradeSingleValuePerLevel() = default;

    // "<value>": the row's value.
    void RegisterPlaceholders() override;
};

}  // namespace gloam
