/*
 * Registers the trapezoid's skew, padding and picture on top of the fields inherited from the
 * gradient style.
 */
#include "game/ui/TrapezoidCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void TrapezoidCSS::Reflect(engine::Fields<TrapezoidCSS>& fields) {
    fields.Base<GradientElementCSS>();
    fields.Field("maskOptions", &TrapezoidCSS::maskOptions);
    fields.Field("foregroundPadding", &TrapezoidCSS::foregroundPadding);
    fields.Field("foregroundSprite", &TrapezoidCSS::foregroundSprite);
}

}  // namespace gloam
