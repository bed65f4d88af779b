#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/ui/SkewedImage.h"
#include "game/ui/UIGradientButWithGrayscale.h"

namespace gloam {

// The look of a coloured dot (the sound and music toggles).
class ColoredDotCSS : public engine::DataAsset {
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
    UIGradientButWithGrayscale::Direction direction = UIGradientButWithGrayscale::Direction::Vertical;

    static void Reflect(engine::Fields<ColoredDotCSS>& fields);
};

}  // namespace gloam
