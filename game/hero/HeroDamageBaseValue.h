#pragma once

#include "engine/assets/Fields.h"
#include "game/combat/DeriveBaseFromPowerStat.h"

namespace gloam {

// One base of a hero weapon's damage: a power-derived value and the share of it that the roll may go
// below and above.
class HeroDamageBaseValue : public DeriveBaseFromPowerStat {
public:
    HeroDamageBaseValue() = default;
    HeroDamageBaseValue(float low, float high) : lowMultiplier(low), highMultiplier(high) {}

    float lowMultiplier = 0.9f;
    float highMultiplier = 1.1f;

    // Copies the tuning and the derivation, not the bound hero.
    void Set(const HeroDamageBaseValue& whichBaseValue);

    static void Reflect(engine::Fields<HeroDamageBaseValue>& fields);
};

}  // namespace gloam
