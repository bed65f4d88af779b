#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace gloam {

// Fades of UI images on real time, as the joystick's looks use them.
struct ImageFade {
    // Sets the alpha at once for a zero duration (no tween), else tweens it.
    static std::shared_ptr<engine::Tweener> To(engine::Image& image, float alpha, float duration);
    static void KillAll(std::vector<std::shared_ptr<engine::Tweener>>& tweens);
};

}  // namespace gloam
