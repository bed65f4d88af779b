#pragma once

#include <vector>

#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// As many storm orbitals circle the hero as the upgrade's level; they fork lightning to enemies near.
class UpgradeStormOrbitals final : public UpgradeData {
public:
    struct Level {
        float damagePerHit = 10;
        float forkedLightningRadius = 4;
        int forkedLightningTargetCount = 1;
        float forkedLightningInterval = 1.5f;
        float forkedLightningDamage = 30;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AssetPath<engine::GameObject> orbitalPrefabPath;
    // Kept with the asset; the orbitals bring their own bolt.
    AssetPath<engine::GameObject> chainLightningAssetPath;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeStormOrbitals>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
