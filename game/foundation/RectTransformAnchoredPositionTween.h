/*
 * Supplies the MakeTween step for a move between two anchored positions; PlayableValueTween
 * handles the timing, style and replacement of earlier runs.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/PlayableValueTween.h"

namespace gloam {

// Moves a UI rectangle between the anchored positions its two references have when the play starts.
class RectTransformAnchoredPositionTween final : public PlayableValueTween {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> from;
    engine::Ref<engine::RectTransform> to;

    static void Reflect(engine::Fields<RectTransformAnchoredPositionTween>& fields);

protected:
    engine::Routine MakeTween(Tween::Timing timing, Tween::Ease ease, bool reverse, OnDone onDone) override {
        // `from` and `to` are dereferenced while the arguments are built, before Run stops an
        // earlier run, so both must be set by then.
        return Tween::RectTransformAnchoredPosition(target, from->anchoredPosition, to->anchoredPosition,
                                                    timing.duration, timing.delay, timing.delayBeforeAnimation,
                                                    timing.unscaled, std::move(ease), reverse, std::move(onDone));
    }
};

}  // namespace gloam
