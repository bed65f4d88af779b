/*
 * Declares a dot whose look comes from a style. ApplyCSS without an argument uses the stored css;
 * with one it paints the given style and leaves css as it was.
 */
#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/ColoredDotCSS.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGradientButWithGrayscale.h"

namespace gloam {

// A round dot styled like the trapezoids, without skew or shadow.
class ColoredDotElement : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<UIGradientButWithGrayscale> foregroundGradient;
    engine::Ref<engine::Image> foregroundImage;
    engine::Ref<engine::Image> foregroundTop;
    engine::Ref<engine::Image> foregroundBot;
    std::shared_ptr<ColoredDotCSS> css;

    // An empty css passes null, which changes nothing.
    void ApplyCSS() { ApplyCSS(css.get()); }
    void ApplyCSS(const ColoredDotCSS* style);

    static void Reflect(engine::Fields<ColoredDotElement>& fields);
};

}  // namespace gloam
