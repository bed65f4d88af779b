#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/foundation/WeightedCollection.h"
#include "game/progression/RewardData.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// Weighted upgrades whose weight depends on the level offered. As a reward it starts the default offer.
class UpgradesTable : public RewardData {
public:
    struct Entry {
        std::shared_ptr<UpgradeData> upgrade;
        // Factor of the base weight per level offered: value i when level i + 1 is offered.
        std::vector<float> weightPerLevel;

        // The factor at the asset's own level.
        float weight() const;

        static void Reflect(engine::Fields<Entry>& fields);
    };

    WeightedCollection<Entry> upgrades;

    // The stored or a fresh default offer; this table's own entries are not used.
    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<UpgradesTable>& fields);
};

}  // namespace gloam
