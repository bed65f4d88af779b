#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/CharacterStat.h"
#include "game/hero/HeroDamageBaseValue.h"

namespace gloam {

class PlayerCharacter;

// A hero weapon's damage: a range around the hero's attack power, rolled again on every read.
class HeroAttackDamageStat : public CharacterStat {
public:
    HeroAttackDamageStat() = default;
    explicit HeroAttackDamageStat(std::string statName) : CharacterStat(std::move(statName)) {}

    // Mutable: reading a derived base looks the hero's power stat up once and keeps it.
    mutable HeroDamageBaseValue baseValue;
    mutable std::vector<HeroDamageBaseValue> additionalValues;

    // Uniform between the modified low and high bounds, from the shared generator.
    float currentValue() const override;
    float LowValue() const;
    float HighValue() const;

    // Copies another stat's bases, bound to `owner` when given. An empty source list keeps the own list.
    void Set(const HeroAttackDamageStat& whichStat, PlayerCharacter* owner);

    static void Reflect(engine::Fields<HeroAttackDamageStat>& fields);

private:
    float Bound(float HeroDamageBaseValue::*multiplier) const;
};

}  // namespace gloam
