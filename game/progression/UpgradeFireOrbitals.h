#pragma once

#include <vector>

#include "game/combat/DotDebuffData.h"
#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// As many fire orbitals circle the hero as the upgrade's level; they hit and burn enemies.
class UpgradeFireOrbitals final : public UpgradeData {
public:
    struct Level {
        float damagePerHit = 10;
        DotDebuffData burnData;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AssetPath<engine::GameObject> orbitalPrefabPath;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeFireOrbitals>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
