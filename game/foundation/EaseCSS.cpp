/*
 * Binds the tween style's timing, curve and clock choice to text names, which stay the same if a
 * member is renamed.
 */
#include "game/foundation/EaseCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void EaseCSS::Reflect(engine::Fields<EaseCSS>& fields) {
    fields.Field("duration", &EaseCSS::duration);
    fields.Field("delay", &EaseCSS::delay);
    fields.Field("delayBeforeAnimation", &EaseCSS::delayBeforeAnimation);
    fields.Field("curve", &EaseCSS::curve);
    fields.Field("useUnscaledDeltaTime", &EaseCSS::useUnscaledDeltaTime);
}

}  // namespace gloam
