#pragma once

namespace gloam {

// Upgrades that pay a bonus when the hero leaves a cleared room or starts a new one. The upgrade system runs
// the clear bonuses in the order of `roomClearOrder` (healing, damage boost, critical strike).
class IRoomBonusUpgrade {
public:
    virtual int roomClearOrder() const { return 0; }
    virtual void RoomClearedAddBonuses() {}
    virtual bool hasRoomStartBonus() const { return false; }
    virtual void RoomStartAddBonuses() {}

protected:
    ~IRoomBonusUpgrade() = default;
};

}  // namespace gloam
