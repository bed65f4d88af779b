/*
 * Rolls for a burn on an enemy the sword has hit and registers the two burn fields. The damage
 * record is ignored, so the burn depends on burnData and not on the swing.
 */
#include "game/hero/UserMeleeAttackFireSword.h"

#include <typeinfo>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "game/combat/BurnDebuff.h"
#include "game/combat/Character.h"
#include "game/foundation/ShortTypeName.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserMeleeAttackFireSword::AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>&,
                                                   float overrideChanceMultiplier) {
    // The multiplier scales the roll, not the chance: with a chance of 0.3, a roll of 0.2 burns at
    // multiplier 1 but fails at 2, where it counts as 0.4.
    if (burnData.chanceToApply < engine::Random::value() * overrideChanceMultiplier) return;
    BurnDebuff::Apply(gameObject().name + " (" + ShortTypeName(typeid(*this)) + ")Burn", Character(), enemy, burnData,
                      burnVfx, false);
}

void UserMeleeAttackFireSword::Reflect(engine::Fields<UserMeleeAttackFireSword>& fields) {
    fields.Base<UserMeleeAttack>();
    fields.Field("burnData", &UserMeleeAttackFireSword::burnData);
    fields.Field("burnVfx", &UserMeleeAttackFireSword::burnVfx);
}

}  // namespace gloam
