/*
 * Pays out by opening an upgrade process on the asset's own table, rather than changing the hero
 * directly.
 */
#include "game/progression/SpecificPowerUpRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/UpgradeSystem.h"

namespace gloam {

void SpecificPowerUpRewardData::GiveReward(PlayerCharacter* hero) {
    // Without a hero, an upgrade system or a table, no offer is made.
    if (hero == nullptr) return;
    UpgradeSystem* system = UpgradeSystem::Instance().Get();
    if (system != nullptr && upgradesTable != nullptr) system->BeginUpgradeProcess(*upgradesTable);
}

void SpecificPowerUpRewardData::Reflect(engine::Fields<SpecificPowerUpRewardData>& fields) {
    fields.Base<RewardData>();
    fields.Field("upgradesTable", &SpecificPowerUpRewardData::upgradesTable);
}

}  // namespace gloam
