#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/foundation/AmountFloatVar.h"

namespace gloam {

// How a tween looks: its timing (each time rolled once per tween) and its ease curve over [0, 1].
class EaseCSS {
public:
    virtual ~EaseCSS() = default;

    // Seconds of the animated part.
    AmountFloatVar duration;
    // Seconds before the start value is set.
    AmountFloatVar delay;
    // Seconds between setting the start value and animating.
    AmountFloatVar delayBeforeAnimation;
    engine::AnimationCurve curve = engine::AnimationCurve::Default();
    // Real time: keeps running while the game is paused.
    bool useUnscaledDeltaTime = false;
};

}  // namespace gloam
