/*
 * Holds the group and alpha range of a fade and turns them into a running routine when the base
 * class asks for one.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/PlayableValueTween.h"

namespace gloam {

// Fades a canvas group's alpha from `from` to `to` (back when reversed).
class FadeCanvasGroupTween final : public PlayableValueTween {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float from = 0.0f;
    float to = 1.0f;

    static void Reflect(engine::Fields<FadeCanvasGroupTween>& fields);

protected:
    // The ends are passed in their declared order even for a reversed fade; the reverse flag
    // carries the direction, so do not swap them here.
    engine::Routine MakeTween(Tween::Timing timing, Tween::Ease ease, bool reverse, OnDone onDone) override {
        return Tween::CanvasGroupAlpha(canvasGroup, from, to, timing.duration, timing.delay,
                                       timing.delayBeforeAnimation, timing.unscaled, std::move(ease), reverse,
                                       std::move(onDone));
    }
};

}  // namespace gloam
