/*
 * Starts an upgrade choice without naming a table; a null hero or an absent upgrade system makes
 * the reward do nothing.
 */
#include "game/progression/UpgradeOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/UpgradeSystem.h"

namespace gloam {

void UpgradeOrbRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    if (UpgradeSystem* system = UpgradeSystem::Instance().Get()) system->BeginUpgradeProcess();
}

void UpgradeOrbRewardData::Reflect(engine::Fields<UpgradeOrbRewardData>& fields) {
    fields.Base<RewardData>();
}

}  // namespace gloam
