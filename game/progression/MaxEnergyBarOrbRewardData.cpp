/*
 * Raises the hero's maximum energy by a fixed permanent step until the cap is reached.
 */
#include "game/progression/MaxEnergyBarOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/combat/StatModifier.h"

namespace gloam {

void MaxEnergyBarOrbRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    // The cap decides whether the bonus is given, not how large it is: a maximum of 240 still gets
    // the full 50.
    if (hero->energyPoints.maxValue() >= kEnergyCap) return;
    hero->energyPoints.AddModifier(
        std::make_shared<StatModifier>("MaxEnergyOrb", kEnergyBonus, ModifierType::Flat, ModifierDuration::Permanent));
}

void MaxEnergyBarOrbRewardData::Reflect(engine::Fields<MaxEnergyBarOrbRewardData>& fields) {
    fields.Base<RewardData>();
}

}  // namespace gloam
