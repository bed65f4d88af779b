/*
 * Supplies the MakeTween step for a move between two live rectangles; the inherited play forms
 * call it once per run.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/PlayableValueTween.h"

namespace gloam {

// Moves a UI rectangle between two reference rectangles, following them as they move.
class RectTransformTween final : public PlayableValueTween {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> from;
    engine::Ref<engine::RectTransform> to;

    static void Reflect(engine::Fields<RectTransformTween>& fields);

protected:
    engine::Routine MakeTween(Tween::Timing timing, Tween::Ease ease, bool reverse, OnDone onDone) override {
        // Passes the references themselves, not positions read from them, which is what lets the
        // routine follow rectangles that move during the run.
        return Tween::RectTransformation(target, from, to, timing.duration, timing.delay, timing.delayBeforeAnimation,
                                         timing.unscaled, std::move(ease), reverse, std::move(onDone));
    }
};

}  // namespace gloam
