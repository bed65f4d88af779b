/*
 * Tints an image between its stored colour and that colour's grey, starting from the stored colour
 * on each call so that repeated calls do not add up.
 */
#include "game/ui/UIImageGrayscale.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace gloam {

void UIImageGrayscale::Awake() {
    if (image) return;
    image = GetComponent<engine::Image>();
    // Taken only when the image is found here; an assigned image relies on the `color` field
    // already set.
    if (image) color = image->color();
}

void UIImageGrayscale::SetGrayscale(float value) {
    // NaN counts as no grey.
    grayscale_ = std::isnan(value) ? 0.0f : engine::Mathf::Clamp01(value);
    engine::Image* target = image.Get();
    if (target == nullptr) return;
    float g = color.grayscale();
    target->SetColor(engine::Color::Lerp(color, engine::Color(g, g, g, 1.0f), grayscale_));
}

void UIImageGrayscale::Reflect(engine::Fields<UIImageGrayscale>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("image", &UIImageGrayscale::image);
    fields.Field("color", &UIImageGrayscale::color);
}

}  // namespace gloam
