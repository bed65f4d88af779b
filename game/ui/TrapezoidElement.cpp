/*
 * Copies a style onto whichever parts of the trapezoid are present, then fits the shadow to the
 * result. Background and mask receive the same skew, so their edges lean alike. Start only fits
 * the shadow; the style is applied when ApplyCSS is called.
 */
#include "game/ui/TrapezoidElement.h"

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace gloam {

void TrapezoidElement::Start() { AdjustShadow(); }

void TrapezoidElement::AdjustShadow() {
    if (TrapezoidShadow* own = shadow.Get()) own->UpdateRect(*this);
}

void TrapezoidElement::ApplyCSS(const TrapezoidCSS* style) {
    // Without a style the parts keep their present look.
    if (style == nullptr) return;
    if (SkewedImage* background = backgroundImage.Get()) {
        // The options go in before the colour because copying them requests no rebuild, while a
        // colour change does.
        background->options.Set(style->maskOptions);
        background->SetColor(style->backgroundColor);
    }
    if (SkewedImage* mask = foregroundMask.Get()) {
        mask->options.Set(style->maskOptions);
        if (engine::RectTransform* rect = mask->rectTransform()) {
            float padding = style->foregroundPadding;
            // The maximum offset is negative because it is measured from the upper right anchor: a
            // padding of 10 gives (10, 10) and (-10, -10), an inset of 10 on every side.
            rect->SetOffsetMin({padding, padding});
            rect->SetOffsetMax({-padding, -padding});
        }
    }
    if (engine::Image* image = foregroundImage.Get()) {
        image->SetSprite(style->foregroundSprite);
        image->SetColor(style->foregroundColor);
    }
    if (engine::Image* top = foregroundTop.Get()) top->SetColor(style->topImageColor);
    if (engine::Image* bottom = foregroundBot.Get()) bottom->SetColor(style->botImageColor);
    if (UIGradientButWithGrayscale* gradient = foregroundGradient.Get()) {
        gradient->SetColor1(style->color1);
        gradient->SetColor2(style->color2);
        gradient->SetColor3(style->color3);
        gradient->SetColor4(style->color4);
        // Rotation is compared with a tolerance, so a mere rounding difference does not set it
        // again.
        if (!engine::Mathf::Approximately(style->rotation, gradient->rotation())) gradient->SetRotation(style->rotation);
        if (style->direction != gradient->direction()) gradient->SetDirection(style->direction);
    }
    // This must come last, since the shadow reads the skew options copied above.
    AdjustShadow();
}

void TrapezoidElement::Reflect(engine::Fields<TrapezoidElement>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("backgroundImage", &TrapezoidElement::backgroundImage);
    fields.Field("foregroundMask", &TrapezoidElement::foregroundMask);
    fields.Field("foregroundGradient", &TrapezoidElement::foregroundGradient);
    fields.Field("foregroundImage", &TrapezoidElement::foregroundImage);
    fields.Field("foregroundTop", &TrapezoidElement::foregroundTop);
    fields.Field("foregroundBot", &TrapezoidElement::foregroundBot);
    fields.Field("shadow", &TrapezoidElement::shadow);
    fields.Field("css", &TrapezoidElement::css);
}

}  // namespace gloam
