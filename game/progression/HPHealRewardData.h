#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"

namespace gloam {

// Heals the hero by its healing rate times `multiplier`, plus `value`.
class HPHealRewardData final : public RewardData {
public:
    float multiplier = 0.0f;
    float value = 0.0f;

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<HPHealRewardData>& fields);
};

}  // namespace gloam
