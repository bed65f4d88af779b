#pragma once

#include <memory>

#include "engine/tween/Tweener.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

struct GlideExtensions {
    // Gives a tween of the tweening library the style's ease, one roll of its delay and, when the style
    // asks for it, real time. The duration stays the one the tween was made with.
    template <class T>
    static std::shared_ptr<T> SetCSS(std::shared_ptr<T> tween, EaseCSS& css) {
        tween->SetEase(css.curve);
        tween->SetDelay(css.delay.amount());
        if (css.useUnscaledDeltaTime) tween->SetUnscaledTime(true);
        return tween;
    }
};

}  // namespace gloam
