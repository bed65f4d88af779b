/*
 * Fades a UI image's alpha while keeping its colour, and stops a list of such fades together.
 */
#include "game/input/ImageFade.h"

#include "engine/tween/Tweens.h"

namespace gloam {

std::shared_ptr<engine::Tweener> ImageFade::To(engine::Image& image, float alpha, float duration) {
    engine::Color color = image.color();
    color.a = alpha;
    if (duration <= 0.0f) {
        image.SetColor(color);
        return nullptr;
    }
    auto tween = engine::Tweens::ImageColor(image, color, duration);
    tween->SetUnscaledTime(true);
    return tween;
}

void ImageFade::KillAll(std::vector<std::shared_ptr<engine::Tweener>>& tweens) {
    // To returns null for an instant change, so callers must keep those results out of the list.
    for (const auto& tween : tweens) tween->Kill();
    tweens.clear();
}

}  // namespace gloam
