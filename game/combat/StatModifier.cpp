#include "game/combat/StatModifier.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"

namespace gloam {

std::string StatModifier::ToString() const {
    if (type == ModifierType::Flat) return fmt::format("{}", value);
    return fmt::format("{}%", static_cast<int>(value * 100.0f));
}

void StatModifier::Reflect(engine::Fields<StatModifier>& fields) {
    fields.Field("name", &StatModifier::name);
    fields.Field("type", &StatModifier::type);
    fields.Field("duration", &StatModifier::duration);
    fields.Field("value", &StatModifier::value);
}

GLOAM_REGISTER_RECORD(StatModifier);

}  // namespace gloam
