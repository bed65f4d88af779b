/*
 * Narrows the shadow to the bottom edge of the trapezoid, measured on the background image or,
 * without one, on the foreground mask.
 */
#include "game/ui/TrapezoidShadow.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "game/ui/TrapezoidElement.h"

namespace gloam {
namespace {

constexpr float kDegToRad = 0.017453292f;

// Only an inverted side pulls its bottom corner in: a height of 50 at 45 degrees gives 50, and a
// side that is not inverted gives 0.
float Inset(float height, float angle, bool inverted) { return inverted ? height / std::tan(angle * kDegToRad) : 0.0f; }

}  // namespace

void TrapezoidShadow::UpdateRect(const TrapezoidElement& trapezoidElement) {
    SkewedImage* image = trapezoidElement.backgroundImage.Get();
    if (image == nullptr) image = trapezoidElement.foregroundMask.Get();
    engine::RectTransform* own = rectTransform.Get();
    engine::RectTransform* imageRect = image ? image->rectTransform() : nullptr;
    if (imageRect == nullptr || own == nullptr) return;
    const SkewedImage::Options& o = image->options;
    float h = imageRect->rect().height;
    // The shared angle is read directly because the per-side values only receive it when the image
    // builds its mesh.
    float left = o.sharedAngle ? Inset(h, o.angle, o.inverted) : Inset(h, o.leftAngle, o.leftInverted);
    float right = o.sharedAngle ? Inset(h, o.angle, o.inverted) : Inset(h, o.rightAngle, o.rightInverted);
    // Only the horizontal offsets change; the authored vertical ones are kept.
    own->SetOffsetMin({left, own->offsetMin().y});
    own->SetOffsetMax({-right, own->offsetMax().y});
}

void TrapezoidShadow::Reflect(engine::Fields<TrapezoidShadow>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("rectTransform", &TrapezoidShadow::rectTransform);
}

}  // namespace gloam
