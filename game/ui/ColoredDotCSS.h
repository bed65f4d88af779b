#pragma once

#include "engine/assets/Fields.h"
#include "game/ui/GradientElementCSS.h"

namespace gloam {

// The look of a coloured dot (the sound and music toggles).
class ColoredDotCSS : public GradientElementCSS {
public:
    ColoredDotCSS() : GradientElementCSS(UIGradientButWithGrayscale::Direction::Vertical) {}

    static void Reflect(engine::Fields<ColoredDotCSS>& fields);
};

}  // namespace gloam
