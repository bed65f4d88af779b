#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SkewedImage.h"
#include "game/ui/TrapezoidCSS.h"
#include "game/ui/TrapezoidShadow.h"
#include "game/ui/UIGradientButWithGrayscale.h"

namespace gloam {

// A styled trapezoid of two skewed images (the background and the foreground mask inset by the padding),
// with a foreground picture, top and bottom strips and a gradient; every part may be missing.
class TrapezoidElement : public engine::Behaviour {
public:
    engine::Ref<SkewedImage> backgroundImage;
    engine::Ref<SkewedImage> foregroundMask;
    engine::Ref<UIGradientButWithGrayscale> foregroundGradient;
    engine::Ref<engine::Image> foregroundImage;
    engine::Ref<engine::Image> foregroundTop;
    engine::Ref<engine::Image> foregroundBot;
    engine::Ref<TrapezoidShadow> shadow;
    std::shared_ptr<TrapezoidCSS> css;

    void ApplyCSS() { ApplyCSS(css.get()); }
    void ApplyCSS(const TrapezoidCSS* style);
    void AdjustShadow();

    void Start() override;

    static void Reflect(engine::Fields<TrapezoidElement>& fields);
};

}  // namespace gloam
