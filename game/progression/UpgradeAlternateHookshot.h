#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// The hookshot in the alternate slot; its damage is the hero's power times the row's penalty plus its
// flat part.
class UpgradeAlternateHookshot final : public UpgradeData {
public:
    struct Level {
        float damageMulPenalty = 1;
        float damageValPenalty = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    int alternateModeID = 2;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeAlternateHookshot>& fields);
};

}  // namespace gloam
