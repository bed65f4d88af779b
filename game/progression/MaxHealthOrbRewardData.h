#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/OrbRewardData.h"

namespace gloam {

// More maximum hit points, arriving filled: one roll of `value` as a share of the hit-point base.
class MaxHealthOrbRewardData final : public OrbRewardData {
public:

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<MaxHealthOrbRewardData>& fields);
};

}  // namespace gloam
