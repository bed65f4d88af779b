#pragma once

#include <vector>

#include "game/progression/UpgradeData.h"

namespace gloam {

// Bombardment orbitals take the place of every orbital the hero had and lob shots at enemies
// near; the others come back when their own upgrades are applied again.
class UpgradeBombardment final : public UpgradeData {
public:
    struct Level {
        int orbitalsCount = 1;
        float damagePerHit = 10;
        int projectileCountPerEnemy = 1;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeBombardment>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
