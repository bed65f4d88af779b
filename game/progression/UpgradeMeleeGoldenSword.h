#pragma once

#include <vector>

#include "game/combat/StatModifier.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// More coins drop, and the active sword hits harder; the sword stays the one the hero holds.
class UpgradeMeleeGoldenSword final : public UpgradeData {
public:
    struct Level {
        StatModifier coinsDropModifier;
        StatModifier damageModifier;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeMeleeGoldenSword>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
