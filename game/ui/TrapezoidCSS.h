#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/ui/GradientElementCSS.h"
#include "game/ui/SkewedImage.h"

namespace gloam {

// The look of a trapezoid panel or button: its skew, colours, padding, foreground picture and gradient.
class TrapezoidCSS : public GradientElementCSS {
public:
    TrapezoidCSS() : GradientElementCSS(UIGradientButWithGrayscale::Direction::Horizontal) {}

    SkewedImage::Options maskOptions;
    float foregroundPadding = 10.0f;
    std::shared_ptr<const engine::Sprite> foregroundSprite;

    static void Reflect(engine::Fields<TrapezoidCSS>& fields);
};

}  // namespace gloam
