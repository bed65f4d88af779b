#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/progression/HeroLoadout.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// An upgrade that switches the ranged slot to another shot; its rows of `Row` only feed the description.
template <class Row>
class UpgradeRangedMode : public UpgradeData {
public:
    using Level = Row;

    int rangedModeID = 0;
    std::vector<Level> levels;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    const Level& CurrentLevel() const { return CurrentRow(levels); }

    void Activate(PlayerCharacter&) override { HeroLoadout::ChangeAttack(AttackType::Ranged, rangedModeID); }

    static void Reflect(engine::Fields<UpgradeRangedMode>& fields) {
        fields.template Base<UpgradeData>();
        fields.Field("rangedModeID", &UpgradeRangedMode::rangedModeID);
        fields.Field("levels", &UpgradeRangedMode::levels);
    }

protected:
    UpgradeRangedMode() = default;
};

}  // namespace gloam
