/*
 * Turns one main base and a list of extra bases into a damage range, and picks a number from it on
 * each read. Each end of the range is summed over the bases and then passed through the stat's
 * modifiers, so modifiers act on the total and not on single bases.
 */
#include "game/hero/HeroAttackDamageStat.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

// The member pointer selects which multiplier to use, so both ends share one sum. With a main
// value of 100 at 0.9 and one extra of 50 at 0.8, the low end is 90 + 40 = 130 before modifiers.
float HeroAttackDamageStat::Bound(float HeroDamageBaseValue::*multiplier) const {
    float sum = baseValue.value() * (baseValue.*multiplier);
    for (HeroDamageBaseValue& additional : additionalValues) sum += additional.value() * (additional.*multiplier);
    return sum;
}

float HeroAttackDamageStat::LowValue() const { return ApplyModifiers(Bound(&HeroDamageBaseValue::lowMultiplier)); }

float HeroAttackDamageStat::HighValue() const { return ApplyModifiers(Bound(&HeroDamageBaseValue::highMultiplier)); }

float HeroAttackDamageStat::currentValue() const { return UtilityFunctions::NextFloat(LowValue(), HighValue()); }

void HeroAttackDamageStat::Set(const HeroAttackDamageStat& whichStat, PlayerCharacter* owner) {
    baseValue.Set(whichStat.baseValue);
    // The copy above leaves the hero untouched, so without an owner the base keeps the hero it
    // had.
    if (owner != nullptr) baseValue.playerCharacter = owner;
    if (whichStat.additionalValues.empty()) return;
    additionalValues.clear();
    for (const HeroDamageBaseValue& source : whichStat.additionalValues) {
        // These two multipliers are placeholders, overwritten by the copy on the next line.
        HeroDamageBaseValue copy(0.9f, 1.1f);
        copy.Set(source);
        if (owner != nullptr) copy.playerCharacter = owner;
        additionalValues.push_back(std::move(copy));
    }
}

void HeroAttackDamageStat::Reflect(engine::Fields<HeroAttackDamageStat>& fields) {
    fields.Base<CharacterStat>();
    fields.Field("baseValue", &HeroAttackDamageStat::baseValue);
    fields.Field("additionalValues", &HeroAttackDamageStat::additionalValues);
}

}  // namespace gloam
