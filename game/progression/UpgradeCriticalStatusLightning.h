#pragma once

#include <vector>

#include "game/combat/ZapDebuffData.h"
#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Critical hits may leave a lightning orb: the critical-status ability gets one lightning effect, tuned by
// the row.
class UpgradeCriticalStatusLightning final : public UpgradeData {
public:
    struct Level {
        ZapDebuffData zapData;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AssetPath<engine::GameObject> orbAssetPath;
    AssetPath<engine::GameObject> chainLightningAssetPath;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeCriticalStatusLightning>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
