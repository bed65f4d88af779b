#pragma once

#include "game/combat/CharacterStat.h"

namespace gloam {

// An attack's damage range: every read is a new roll between the modified bounds.
class SimpleAttackDamageStat : public CharacterStat {
public:
    SimpleAttackDamageStat() = default;
    SimpleAttackDamageStat(std::string statName, float low, float high)
        : CharacterStat(std::move(statName)), lowValue(low), highValue(high) {}

    float lowValue = 0.0f;
    float highValue = 0.0f;

    // Uniform in [low, high) from the shared generator.
    float currentValue() const override;

    static void Reflect(engine::Fields<SimpleAttackDamageStat>& fields);
};

}  // namespace gloam
