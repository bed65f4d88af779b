#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"
#include "game/progression/TechTreeUpgradesTable.h"

namespace gloam {

// An offer from its tech-tree table, which becomes the pending tree.
class UpgradeOrbMultipleChoiceRewardData final : public RewardData {
public:
    std::shared_ptr<TechTreeUpgradesTable> choicesTable;

    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<UpgradeOrbMultipleChoiceRewardData>& fields);
};

}  // namespace gloam
