#pragma once

#include "game/progression/IRoomBonusUpgrade.h"
#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Each level the run is restored in starts with the bubble shield on and charged: as many charges as the
// row value, rounded up, up to the shield's own maximum.
class UpgradeBubbleShieldOnRoomStart final : public UpgradeSingleValuePerLevel, public IRoomBonusUpgrade {
public:
    bool hasRoomStartBonus() const override { return true; }
    void RoomStartAddBonuses() override;

    static void Reflect(engine::Fields<UpgradeBubbleShieldOnRoomStart>& fields);
};

}  // namespace gloam
