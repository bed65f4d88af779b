/*
 * Lists the pulse style's colour, intensity, duration and cooldown by name for the engine's
 * reflection, and holds no pulse logic itself.
 */
#include "game/ui/DamageScreenPulseCss.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void DamageScreenPulseCss::Reflect(engine::Fields<DamageScreenPulseCss>& fields) {
    fields.Field("vignetteColor", &DamageScreenPulseCss::vignetteColor);
    fields.Field("intensity", &DamageScreenPulseCss::intensity);
    fields.Field("duration", &DamageScreenPulseCss::duration);
    fields.Field("cooldown", &DamageScreenPulseCss::cooldown);
}

}  // namespace gloam
