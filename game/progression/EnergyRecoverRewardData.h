/*
 * Declares a reward that carries a configurable amount of energy and gives it to the hero it is
 * handed.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"
#include "game/foundation/AmountIntVar.h"

namespace gloam {

// Energy for the hero.
class EnergyRecoverRewardData final : public RewardData {
public:
    AmountIntVar energyRestored;

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<EnergyRecoverRewardData>& fields);
};

}  // namespace gloam
