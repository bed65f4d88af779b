/*
 * Writes a stat modifier's value as text, in a form chosen by its type, and registers its fields.
 */
#include "game/combat/StatModifier.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

// Whatever is not Flat is written as a percentage, so a new type would need its own branch.
std::string StatModifier::ToString() const {
    if (type == ModifierType::Flat) return fmt::format("{}", value);
    return UtilityFunctions::Percentage01To0100(value);
}

void StatModifier::Reflect(engine::Fields<StatModifier>& fields) {
    fields.Field("name", &StatModifier::name);
    fields.Field("type", &StatModifier::type);
    fields.Field("duration", &StatModifier::duration);
    fields.Field("value", &StatModifier::value);
}

}  // namespace gloam
