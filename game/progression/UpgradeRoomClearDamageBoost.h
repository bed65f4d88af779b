#pragma once

#include <memory>
#include <vector>

#include "game/combat/StatModifier.h"
#include "game/progression/IRoomBonusUpgrade.h"
#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// Every room cleared adds one more permanent damage modifier, named after the title (a loaded copy has no
// asset name), to each active weapon.
// The weapons of the next level are new, so the owned upgrade keeps every bonus it gave and puts them back
// on the active weapons when it is activated again after the load; choosing it adds none.
class UpgradeRoomClearDamageBoost final : public UpgradeStatModifierAsLevel, public IRoomBonusUpgrade {
public:
    // One per room cleared, saved with the owned upgrade.
    std::vector<StatModifier> roomClearBonuses;

    void Activate(PlayerCharacter& hero) override;
    int roomClearOrder() const override { return 1; }
    void RoomClearedAddBonuses() override;

    static void Reflect(engine::Fields<UpgradeRoomClearDamageBoost>& fields);

private:
    static void AddToActiveWeapons(PlayerCharacter& hero, const std::shared_ptr<StatModifier>& modifier);
};

}  // namespace gloam
