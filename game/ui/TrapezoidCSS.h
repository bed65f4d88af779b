#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/ui/SkewedImage.h"
#include "game/ui/UIGradientButWithGrayscale.h"

namespace gloam {

// The look of a trapezoid panel or button: its skew, colours, padding, foreground picture and gradient.
class TrapezoidCSS : public engine::DataAsset {
public:
    SkewedImage::Options maskOptions;
    engine::Color backgroundColor = engine::Color::white();
    float foregroundPadding = 10.0f;
    // Set in code: sprites have no data-file form in assets yet.
    std::shared_ptr<const engine::Sprite> foregroundSprite;
    engine::Color foregroundColor = engine::Color::white();
    engine::Color topImageColor = engine::Color::white();
    engine::Color botImageColor = engine::Color::white();
    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    engine::Color color3 = engine::Color::white();
    engine::Color color4 = engine::Color::white();
    float rotation = 0.0f;
    UIGradientButWithGrayscale::Direction direction = UIGradientButWithGrayscale::Direction::Horizontal;

    static void Reflect(engine::Fields<TrapezoidCSS>& fields);
};

}  // namespace gloam
