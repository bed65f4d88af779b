/*
 * Copies a style's colours onto the dot's images and its gradient. Each part is optional and
 * skipped when its reference is empty. The style is only read, not stored, so a later change to it
 * shows after the next ApplyCSS.
 */
#include "game/ui/ColoredDotElement.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ColoredDotElement::ApplyCSS(const ColoredDotCSS* style) {
    // Without a style the dot keeps its present look.
    if (style == nullptr) return;
    if (engine::Image* image = backgroundImage.Get()) image->SetColor(style->backgroundColor);
    if (engine::Image* image = foregroundImage.Get()) image->SetColor(style->foregroundColor);
    if (engine::Image* image = foregroundTop.Get()) image->SetColor(style->topImageColor);
    if (engine::Image* image = foregroundBot.Get()) image->SetColor(style->botImageColor);
    // The gradient takes its four colours together with rotation and direction, so no setting of a
    // previously applied style remains.
    if (UIGradientButWithGrayscale* gradient = foregroundGradient.Get()) {
        gradient->SetColor1(style->color1);
        gradient->SetColor2(style->color2);
        gradient->SetColor3(style->color3);
        gradient->SetColor4(style->color4);
        gradient->SetRotation(style->rotation);
        gradient->SetDirection(style->direction);
    }
}

void ColoredDotElement::Reflect(engine::Fields<ColoredDotElement>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("backgroundImage", &ColoredDotElement::backgroundImage);
    fields.Field("foregroundGradient", &ColoredDotElement::foregroundGradient);
    fields.Field("foregroundImage", &ColoredDotElement::foregroundImage);
    fields.Field("foregroundTop", &ColoredDotElement::foregroundTop);
    fields.Field("foregroundBot", &ColoredDotElement::foregroundBot);
    fields.Field("css", &ColoredDotElement::css);
}

}  // namespace gloam
