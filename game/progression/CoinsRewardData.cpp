/*
 * Pays the amount through the hero's own coin collection, so its handling of earnings applies;
 * without a hero nothing is paid.
 */
#include "game/progression/CoinsRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void CoinsRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    hero->CollectCoins(amount.amount());
}

void CoinsRewardData::Reflect(engine::Fields<CoinsRewardData>& fields) {
    fields.Base<RewardData>();
    fields.Field("amount", &CoinsRewardData::amount);
}

}  // namespace gloam
