#pragma once

#include "game/progression/IRoomBonusUpgrade.h"
#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Every room cleared heals the hero by the row's share of its maximum hit points.
class UpgradeRoomClearHealing final : public UpgradeSingleValuePerLevel, public IRoomBonusUpgrade {
public:
    int roomClearOrder() const override { return 0; }
    void RoomClearedAddBonuses() override;

    static void Reflect(engine::Fields<UpgradeRoomClearHealing>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
