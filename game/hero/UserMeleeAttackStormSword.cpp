/*
 * Rolls for a lightning orb on an enemy the sword has hit, and registers the orb's data and
 * prefab. The damage record plays no part in the roll or in what is applied.
 */
#include "game/hero/UserMeleeAttackStormSword.h"

#include <typeinfo>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "game/combat/Character.h"
#include "game/combat/ZapDebuff.h"
#include "game/foundation/ShortTypeName.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserMeleeAttackStormSword::AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>&,
                                                    float overrideChanceMultiplier) {
    // Missing data means no orb, and the null test must stay first because the chance is read
    // through the pointer. With a chance of 0.5, a roll of 0.4 passes at multiplier 1 and fails at
    // 2, where it counts as 0.8.
    if (zapData == nullptr || zapData->chanceToApplyOrb < engine::Random::value() * overrideChanceMultiplier) return;
    ZapDebuff::Apply(gameObject().name + " (" + ShortTypeName(typeid(*this)) + ")Zap", Character(), enemy, zapData,
                     zapOrbPrefab);
}

void UserMeleeAttackStormSword::Reflect(engine::Fields<UserMeleeAttackStormSword>& fields) {
    fields.Base<UserMeleeAttack>();
    fields.Field("zapData", &UserMeleeAttackStormSword::zapData);
    fields.Field("zapOrbPrefab", &UserMeleeAttackStormSword::zapOrbPrefab);
}

}  // namespace gloam
