/*
 * Registers by name the colours, rotation and direction that the derived style assets have in
 * common.
 */
#include "game/ui/GradientElementCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void GradientElementCSS::Reflect(engine::Fields<GradientElementCSS>& fields) {
    fields.Field("backgroundColor", &GradientElementCSS::backgroundColor);
    fields.Field("foregroundColor", &GradientElementCSS::foregroundColor);
    fields.Field("topImageColor", &GradientElementCSS::topImageColor);
    fields.Field("botImageColor", &GradientElementCSS::botImageColor);
    fields.Field("color1", &GradientElementCSS::color1);
    fields.Field("color2", &GradientElementCSS::color2);
    fields.Field("color3", &GradientElementCSS::color3);
    fields.Field("color4", &GradientElementCSS::color4);
    fields.Field("rotation", &GradientElementCSS::rotation);
    // The one value without a default in the class: each derived style passes its own to the
    // constructor, so the starting direction depends on the style.
    fields.Field("direction", &GradientElementCSS::direction);
}

}  // namespace gloam
