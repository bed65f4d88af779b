#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"
#include "game/foundation/AmountIntVar.h"

namespace gloam {

// Coins for the hero, with its extra coin earnings.
class CoinsRewardData final : public RewardData {
public:
    AmountIntVar amount;

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<CoinsRewardData>& fields);
};

}  // namespace gloam
