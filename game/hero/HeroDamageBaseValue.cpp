/*
 * Holds the spread of one damage base, a low and a high multiplier, on top of a value derived from
 * a power stat.
 */
#include "game/hero/HeroDamageBaseValue.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// The hero binding is left out on purpose of reuse between stats: HeroAttackDamageStat::Set binds
// the copy to its own owner afterwards.
void HeroDamageBaseValue::Set(const HeroDamageBaseValue& whichBaseValue) {
    lowMultiplier = whichBaseValue.lowMultiplier;
    highMultiplier = whichBaseValue.highMultiplier;
    mulPenalty = whichBaseValue.mulPenalty;
    valPenalty = whichBaseValue.valPenalty;
    statType = whichBaseValue.statType;
    singleValue = whichBaseValue.singleValue;
}

void HeroDamageBaseValue::Reflect(engine::Fields<HeroDamageBaseValue>& fields) {
    fields.Base<DeriveBaseFromPowerStat>();
    fields.Field("lowMultiplier", &HeroDamageBaseValue::lowMultiplier);
    fields.Field("highMultiplier", &HeroDamageBaseValue::highMultiplier);
}

}  // namespace gloam
