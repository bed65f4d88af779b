#include "game/ui/TrapezoidCSS.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void TrapezoidCSS::Reflect(engine::Fields<TrapezoidCSS>& fields) {
    fields.Field("maskOptions", &TrapezoidCSS::maskOptions);
    fields.Field("backgroundColor", &TrapezoidCSS::backgroundColor);
    fields.Field("foregroundPadding", &TrapezoidCSS::foregroundPadding);
    fields.Field("foregroundColor", &TrapezoidCSS::foregroundColor);
    fields.Field("topImageColor", &TrapezoidCSS::topImageColor);
    fields.Field("botImageColor", &TrapezoidCSS::botImageColor);
    fields.Field("color1", &TrapezoidCSS::color1);
    fields.Field("color2", &TrapezoidCSS::color2);
    fields.Field("color3", &TrapezoidCSS::color3);
    fields.Field("color4", &TrapezoidCSS::color4);
    fields.Field("rotation", &TrapezoidCSS::rotation);
    fields.Field("direction", &TrapezoidCSS::direction);
}

}  // namespace gloam
