#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "game/ui/UIGradientButWithGrayscale.h"

namespace gloam {

// What the trapezoid and coloured-dot styles share: the colours of the element's images and of its
// foreground gradient, the gradient's rotation and direction.
class GradientElementCSS : public engine::DataAsset {
public:
    engine::Color backgroundColor = engine::Color::white();
    engine::Color foregroundColor = engine::Color::white();
    engine::Color topImageColor = engine::Color::white();
    engine::Color botImageColor = engine::Color::white();
    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    engine::Color color3 = engine::Color::white();
    engine::Color color4 = engine::Color::white();
    float rotation = 0.0f;
    UIGradientButWithGrayscale::Direction direction;

    static void Reflect(engine::Fields<GradientElementCSS>& fields);

protected:
    explicit GradientElementCSS(UIGradientButWithGrayscale::Direction defaultDirection)
        : direction(defaultDirection) {}
};

}  // namespace gloam
