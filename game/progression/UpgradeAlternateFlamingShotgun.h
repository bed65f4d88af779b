#pragma once

#include <vector>

#include "game/combat/DotDebuffData.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/AssetPath.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The shotgun fires burning pellets: a damage bonus, its own pellet template and, once per shot, a roll
// that sets every enemy the shot hit alight. It goes on the hero's shotgun whether or not the shotgun is
// the active alternate, so the flames are there when the shotgun comes back.
class UpgradeAlternateFlamingShotgun final : public UpgradeData {
public:
    struct Level {
        StatModifier alternateDamageModifier;
        DotDebuffData burnData;

        static void Reflect(engine::Fields<Level>& fields);
    };

    AssetPath<engine::GameObject> flamingShotgunProjectile;
    AssetPath<engine::GameObject> burnVfx;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeAlternateFlamingShotgun>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
