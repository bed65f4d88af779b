/*
 * Hands the configured whole amount to the hero's energy recovery as a float, which is the type
 * passed on there; without a hero nothing is restored.
 */
#include "game/progression/EnergyRecoverRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void EnergyRecoverRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    hero->RecoverEnergy(static_cast<float>(energyRestored.amount()));
}

void EnergyRecoverRewardData::Reflect(engine::Fields<EnergyRecoverRewardData>& fields) {
    fields.Base<RewardData>();
    fields.Field("energyRestored", &EnergyRecoverRewardData::energyRestored);
}

}  // namespace gloam
