/*
 * Starts an upgrade choice from this reward's own table when the reward is given.
 */
#include "game/progression/UpgradeOrbMultipleChoiceRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/UpgradeSystem.h"

namespace gloam {

void UpgradeOrbMultipleChoiceRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    UpgradeSystem* system = UpgradeSystem::Instance().Get();
    // Without a running upgrade system or an assigned table the reward does nothing. The hero only
    // gates the call and is not passed on.
    if (system != nullptr && choicesTable != nullptr) system->BeginUpgradeProcess(choicesTable);
}

void UpgradeOrbMultipleChoiceRewardData::Reflect(engine::Fields<UpgradeOrbMultipleChoiceRewardData>& fields) {
    fields.Base<RewardData>();
    fields.Field("choicesTable", &UpgradeOrbMultipleChoiceRewardData::choicesTable);
}

}  // namespace gloam
