/*
 * Registers the display mode and the three module switches by name; the mode's own names come from
 * ReflectEnum in the header.
 */
#include "game/foundation/StatBarOptions.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void StatBarOptions::Reflect(engine::Fields<StatBarOptions>& fields) {
    fields.Field("displayMode", &StatBarOptions::displayMode);
    fields.Field("hitAnimationModule", &StatBarOptions::hitAnimationModule);
    fields.Field("textModule", &StatBarOptions::textModule);
    fields.Field("separatorModule", &StatBarOptions::separatorModule);
}

}  // namespace gloam
