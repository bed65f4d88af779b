#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/OrbRewardData.h"

namespace gloam {

// One modifier shared by the critical chance of every weapon the hero holds, active or not.
class CriticalChanceOrbRewardData final : public OrbRewardData {
public:

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<CriticalChanceOrbRewardData>& fields);
};

}  // namespace gloam
