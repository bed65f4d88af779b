/*
 * Guards the weighted draw of a reward.
 */
#include "game/progression/RewardDropTable.h"

#include "engine/assets/Reflection.h"

namespace gloam {

std::shared_ptr<RewardData> RewardDropTable::GetReward() const {
    // Returns before the draw, so GetWeightedItem is asked only when there are entries.
    if (rewards.Count() == 0) return nullptr;
    return rewards.GetWeightedItem();
}

void RewardDropTable::Reflect(engine::Fields<RewardDropTable>& fields) { fields.Field("rewards", &RewardDropTable::rewards); }

}  // namespace gloam
