#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"

namespace gloam {

// +50 maximum energy while the maximum is below 250.
class MaxEnergyBarOrbRewardData final : public RewardData {
public:
    static constexpr float kEnergyCap = 250.0f;
    static constexpr float kEnergyBonus = 50.0f;

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<MaxEnergyBarOrbRewardData>& fields);
};

}  // namespace gloam
