#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/OrbRewardData.h"

namespace gloam {

// More maximum hit points, arriving filled: the hit-point base times one roll of `value`.
class MaxHealthOrbRewardData final : public OrbRewardData {
public:

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<MaxHealthOrbRewardData>& fields);
};

}  // namespace gloam
