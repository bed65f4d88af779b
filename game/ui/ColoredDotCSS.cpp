/*
 * Registers the style's fields through its base, GradientElementCSS, alone.
 */
#include "game/ui/ColoredDotCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ColoredDotCSS::Reflect(engine::Fields<ColoredDotCSS>& fields) { fields.Base<GradientElementCSS>(); }

}  // namespace gloam
