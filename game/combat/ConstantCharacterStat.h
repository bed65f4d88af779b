#pragma once

#include "game/combat/CharacterStat.h"

namespace gloam {

// A stat whose current value is its base with the modifiers applied, recomputed on every modifier change.
class ConstantCharacterStat : public CharacterStat {
public:
    ConstantCharacterStat() = default;
    ConstantCharacterStat(std::string statName, float base) : CharacterStat(std::move(statName)), baseValue(base) {
        _currentValue = base;
    }

    float baseValue = 0.0f;

    // The stored current value follows the base and the modifiers, as the editor keeps it.
    void OnAfterLoad() override;

    static void Reflect(engine::Fields<ConstantCharacterStat>& fields);

protected:
    void OnModifiersUpdated() override;
};

}  // namespace gloam
