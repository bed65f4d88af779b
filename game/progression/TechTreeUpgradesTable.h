#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/foundation/WeightedCollection.h"
#include "game/progression/RewardData.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Weighted upgrades each naming the table offered after it is chosen, so that tables chain into trees.
// Held by the player state while pending, so it hands out shared references to itself.
class TechTreeUpgradesTable final : public RewardData, public std::enable_shared_from_this<TechTreeUpgradesTable> {
public:
    struct Entry {
        std::shared_ptr<UpgradeData> upgrade;
        // None ends the tree.
        std::shared_ptr<TechTreeUpgradesTable> nextUpgrades;

        static void Reflect(engine::Fields<Entry>& fields);
    };

    WeightedCollection<Entry> upgrades;

    // An offer from this table, which becomes the pending tree table.
    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<TechTreeUpgradesTable>& fields);
};

}  // namespace gloam
