#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/Character.h"

namespace gloam {

class CharacterStat;

// A base value for the hero's damage stats: one of the hero's power stats × mulPenalty + valPenalty, or a
// fixed value without a hero. The power stat is looked up once and kept, so later changes of its
// modifiers are seen but a new hero is not, as long as the first one lives.
class DeriveBaseFromPowerStat {
public:
    // Melee, ranged or special power.
    enum class StatType { SINGLE = 0, MP = 1, RP = 2, SP = 3 };

    // The value without a hero, or for SINGLE.
    float singleValue = 0.0f;
    // A character that carries the hero's power stats.
    engine::Ref<Character> playerCharacter;
    StatType statType = StatType::SINGLE;
    float mulPenalty = 1.0f;
    float valPenalty = 0.0f;

    float value();
    explicit operator float() { return value(); }

    static void Reflect(engine::Fields<DeriveBaseFromPowerStat>& fields);

private:
    CharacterStat* overrideBaseValueStat = nullptr;
    // The character that owns the kept stat; the stat is dropped with it.
    engine::Ref<Character> statOwner_;
};

inline engine::EnumDescription<DeriveBaseFromPowerStat::StatType> ReflectEnum(DeriveBaseFromPowerStat::StatType) {
    using enum DeriveBaseFromPowerStat::StatType;
    return {"StatType", {{"SINGLE", SINGLE}, {"MP", MP}, {"RP", RP}, {"SP", SP}}};
}

}  // namespace gloam
