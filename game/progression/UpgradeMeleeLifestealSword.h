#pragma once

#include <vector>

#include "game/combat/StatModifier.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The lifesteal sword in the melee slot: its damage bonus and the share of damage it heals.
class UpgradeMeleeLifestealSword final : public UpgradeData {
public:
    struct Level {
        StatModifier meleeDamageBonus;
        float lifestealPercentage = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    int meleeModeID = 0;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeMeleeLifestealSword>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
