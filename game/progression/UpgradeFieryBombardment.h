#pragma once

#include <vector>

#include "game/combat/DotDebuffData.h"
#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Fiery bombardment orbitals take the place of every orbital the hero had and lob burning shots at enemies
// near; the others come back when their own upgrades are applied again.
class UpgradeFieryBombardment final : public UpgradeData {
public:
    struct Level {
        int orbitalsCount = 1;
        float damagePerHit = 10;
        int projectileCountPerEnemy = 1;
        DotDebuffData burnData;
        AssetPath<engine::GameObject> dotDebuffVfx;

        static void Reflect(engine::Fields<Level>& fields);
    };

    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeFieryBombardment>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
