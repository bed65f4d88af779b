/*
 * Rolls a damage value between two bounds, each passed through the stat's modifiers first.
 */
#include "game/combat/SimpleAttackDamageStat.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

// If the modifiers turn 10 and 20 into 11 and 22, the roll falls between those.
float SimpleAttackDamageStat::currentValue() const {
    return UtilityFunctions::NextFloat(ApplyModifiers(lowValue), ApplyModifiers(highValue));
}

void SimpleAttackDamageStat::Reflect(engine::Fields<SimpleAttackDamageStat>& fields) {
    fields.Base<CharacterStat>();
    fields.Field("lowValue", &SimpleAttackDamageStat::lowValue);
    fields.Field("highValue", &SimpleAttackDamageStat::highValue);
}

}  // namespace gloam
