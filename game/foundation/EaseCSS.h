#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "game/foundation/AmountFloatVar.h"

namespace gloam {

// How a tween looks (a style asset): its timing, each time rolled once per tween, and its ease curve over
// [0, 1].
class EaseCSS : public engine::DataAsset {
public:

    // Seconds of the animated part.
    AmountFloatVar duration;
    // Seconds before the start value is set.
    AmountFloatVar delay;
    // Seconds between setting the start value and animating.
    AmountFloatVar delayBeforeAnimation;
    engine::AnimationCurve curve = engine::AnimationCurve::Default();
    // Real time: keeps running while the game is paused.
    bool useUnscaledDeltaTime = false;

    static void Reflect(engine::Fields<EaseCSS>& fields);
};

}  // namespace gloam
