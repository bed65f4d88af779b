#pragma once

#include <vector>

#include "game/combat/DotDebuffData.h"
#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Critical hits may set enemies alight: the critical-status ability gets one fire effect, tuned by the row.
class UpgradeCriticalStatusFire final : public UpgradeData {
public:
    struct Level {
        DotDebuffData burnData;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AssetPath<engine::GameObject> vfxPrefabAssetPath;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeCriticalStatusFire>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
