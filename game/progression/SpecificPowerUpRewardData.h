#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"
#include "game/progression/SpecificUpgradesTable.h"

namespace gloam {

// An offer from its own specific table.
class SpecificPowerUpRewardData final : public RewardData {
public:
    std::shared_ptr<SpecificUpgradesTable> upgradesTable;

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<SpecificPowerUpRewardData>& fields);
};

}  // namespace gloam
