/*
 * Declares an upgrade in which each row holds one level's full sword settings, so applying a level
 * needs nothing from the rows before it.
 */
#pragma once

#include <vector>

#include "game/combat/DotDebuffData.h"
#include "game/combat/StatModifier.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The fire sword in the melee slot: its damage bonus, pushback and burns.
class UpgradeMeleeFlamingCutlass final : public UpgradeData {
public:
    struct Level {
        StatModifier meleeDamageBonus;
        // A factor of 1 is the neutral default for both pushback values.
        float pushbackForceMultiplier = 1;
        float pushbackTimeMultiplier = 1;
        DotDebuffData burnData;

        static void Reflect(engine::Fields<Level>& fields);
    };

    // Handed to ChangeAttack for the melee slot; shared by all rows.
    int meleeModeID = 0;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeMeleeFlamingCutlass>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
