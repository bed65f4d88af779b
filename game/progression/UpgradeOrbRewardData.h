#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"

namespace gloam {

// The upgrade system's default offer.
class UpgradeOrbRewardData final : public RewardData {
public:

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<UpgradeOrbRewardData>& fields);
};

}  // namespace gloam
