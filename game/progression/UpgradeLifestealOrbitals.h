#pragma once

#include <vector>

#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// As many lifesteal orbitals circle the hero as the upgrade's level; their hits heal it.
class UpgradeLifestealOrbitals final : public UpgradeData {
public:
    struct Level {
        float damagePerHit = 10;
        float lifestealPercentage = 0;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AssetPath<engine::GameObject> orbitalPrefabPath;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeLifestealOrbitals>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
