#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "game/foundation/WeightedCollection.h"
#include "game/progression/RewardData.h"

namespace gloam {

// The rewards a quest draws from, once per level; shared and read-only at run time.
class RewardDropTable final : public engine::DataAsset {
public:
    WeightedCollection<std::shared_ptr<RewardData>> rewards;

    // One weighted draw; none from an empty table, or when the draw falls in the nothing share of a minimum
    // total weight.
    std::shared_ptr<RewardData> GetReward() const;

    static void Reflect(engine::Fields<RewardDropTable>& fields);
};

}  // namespace gloam
