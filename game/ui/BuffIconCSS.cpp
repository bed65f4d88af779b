/*
 * Registers the two badge colours, which start out white, by name with the reflection layer.
 */
#include "game/ui/BuffIconCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void BuffIconCSS::Reflect(engine::Fields<BuffIconCSS>& fields) {
    fields.Field("levelBackgroundColor", &BuffIconCSS::levelBackgroundColor);
    fields.Field("chargesBackgroundColor", &BuffIconCSS::chargesBackgroundColor);
}

}  // namespace gloam
