#pragma once

#include <vector>

#include "game/combat/StatModifier.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Heavier sword swings: more damage, reach, arc and pushback, played slower by the row's factor, which
// the hero reads when it starts. The pushback multipliers are the row's over the sword's own, so a
// level-up in the level gives the sword a reload would give it.
class UpgradeMeleePowerSlash final : public UpgradeData {
public:
    struct Level {
        StatModifier damageMultiplier;
        float pushbackForceMultiplier = 1.5f;
        float pushbackTimeMultiplier = 1.5f;
        float rangeMultiplier = 1.5f;
        float angleMultiplier = 1.1f;
        float animationSlowDownMultiplier = 0.75f;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeMeleePowerSlash>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
