#include "game/ui/ColoredDotCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ColoredDotCSS::Reflect(engine::Fields<ColoredDotCSS>& fields) {
    fields.Field("backgroundColor", &ColoredDotCSS::backgroundColor);
    fields.Field("foregroundColor", &ColoredDotCSS::foregroundColor);
    fields.Field("topImageColor", &ColoredDotCSS::topImageColor);
    fields.Field("botImageColor", &ColoredDotCSS::botImageColor);
    fields.Field("color1", &ColoredDotCSS::color1);
    fields.Field("color2", &ColoredDotCSS::color2);
    fields.Field("color3", &ColoredDotCSS::color3);
    fields.Field("color4", &ColoredDotCSS::color4);
    fields.Field("rotation", &ColoredDotCSS::rotation);
    fields.Field("direction", &ColoredDotCSS::direction);
}

}  // namespace gloam
