/*
 * Puts the orb's bonus on the weapons instead of a hero stat, by overriding the whole reward;
 * nothing happens without an attack manager.
 */
#include "game/progression/CriticalChanceOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/UserAttack.h"

namespace gloam {

void CriticalChanceOrbRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    PlayerAttacksManager* attacks = hero->attackManager.Get();
    if (attacks == nullptr) return;
    // Made once before the loop, so the weapons share one amount and one modifier object.
    std::shared_ptr<StatModifier> modifier = NewModifier(value.amount());
    for (UserAttack* weapon : attacks->GetAllAttacks()) weapon->criticalChance.AddModifier(modifier);
}

void CriticalChanceOrbRewardData::Reflect(engine::Fields<CriticalChanceOrbRewardData>& fields) {
    fields.Base<OrbRewardData>();
}

}  // namespace gloam
