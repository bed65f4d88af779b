/*
 * Scrolls an image by keeping its own copy of the UV rectangle, moving that copy each frame and
 * writing it back.
 */
#include "game/effects/RawImageUVAnimator.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"

namespace gloam {

void RawImageUVAnimator::Awake() {
    // Read just once: a rectangle set on the image elsewhere later is overwritten by the next
    // animated update.
    if (engine::RawImage* image = rawImage.Get()) uvRect_ = image->uvRect();
}

void RawImageUVAnimator::Update() {
    if (!isAnimated) return;
    engine::RawImage* image = rawImage.Get();
    if (image == nullptr) return;
    float seconds = engine::Time::deltaTime();
    // Scaled by frame time: a speed of 0.5 over a 0.02 s frame adds 0.01.
    uvRect_.x += uvSpeed.x * seconds;
    uvRect_.y += uvSpeed.y * seconds;
    image->SetUVRect(uvRect_);
}

void RawImageUVAnimator::Reflect(engine::Fields<RawImageUVAnimator>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("rawImage", &RawImageUVAnimator::rawImage);
    fields.Field("isAnimated", &RawImageUVAnimator::isAnimated);
    fields.Field("uvSpeed", &RawImageUVAnimator::uvSpeed);
}

}  // namespace gloam
