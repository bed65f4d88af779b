/*
 * Computes the heal from the hero's current healing rate at the moment of giving.
 */
#include "game/progression/HPHealRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/combat/Damage.h"

namespace gloam {

void HPHealRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    // A rate of 20 with multiplier 1.5 and value 10 heals for 40; Heal receives the amount wrapped
    // in a Damage.
    hero->Heal(std::make_shared<Damage>(hero->healingRate.currentValue() * multiplier + value));
}

void HPHealRewardData::Reflect(engine::Fields<HPHealRewardData>& fields) {
    fields.Base<RewardData>();
    fields.Field("multiplier", &HPHealRewardData::multiplier);
    fields.Field("value", &HPHealRewardData::value);
}

}  // namespace gloam
