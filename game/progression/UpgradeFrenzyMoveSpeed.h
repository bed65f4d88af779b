#pragma once

#include <vector>

#include "game/combat/StatModifier.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// A frenzy of kills speeds the hero up for the row's duration by its modifier.
class UpgradeFrenzyMoveSpeed final : public UpgradeData {
public:
    struct Level {
        float duration = 2;
        StatModifier moveSpeedModifier;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeFrenzyMoveSpeed>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
