/*
 * Keeps the bounce settings per level, apart from the upgrade that equips the sword.
 */
#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// The boomerang sword bounces on from where it lands.
class UpgradeAlternateBoomerangSwordBounce final : public UpgradeData {
public:
    // A row states the full bounce count and area for its level, not the gain over the row before
    // it.
    struct Level {
        int bounceCount = 1;
        float bounceAoE = 15;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeAlternateBoomerangSwordBounce>& fields);
};

}  // namespace gloam
