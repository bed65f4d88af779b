#pragma once

#include <memory>

#include "game/progression/IRoomBonusUpgrade.h"
#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// Every room cleared adds one more permanent critical-chance modifier to every weapon of the hero;
// choosing it does nothing else.
class UpgradeRoomClearCriticalStrike final : public UpgradeStatModifierAsLevel, public IRoomBonusUpgrade {
public:
    int roomClearOrder() const override { return 2; }
    void RoomClearedAddBonuses() override;

    static void Reflect(engine::Fields<UpgradeRoomClearCriticalStrike>& fields);
};

}  // namespace gloam
