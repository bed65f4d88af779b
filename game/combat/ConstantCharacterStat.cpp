/*
 * Recomputes the current value from the base whenever the modifier sums change or the stat is
 * loaded.
 */
#include "game/combat/ConstantCharacterStat.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ConstantCharacterStat::OnAfterLoad() {
    // The base call rebuilds the sums, which ApplyModifiers reads on the next line.
    CharacterStat::OnAfterLoad();
    _currentValue = ApplyModifiers(baseValue);
}

void ConstantCharacterStat::OnModifiersUpdated() { _currentValue = ApplyModifiers(baseValue); }

void ConstantCharacterStat::Reflect(engine::Fields<ConstantCharacterStat>& fields) {
    fields.Base<CharacterStat>();
    fields.Field("baseValue", &ConstantCharacterStat::baseValue);
    fields.Field("_currentValue", &ConstantCharacterStat::_currentValue).Derived();
}

}  // namespace gloam
