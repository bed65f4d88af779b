/*
 * A playable tween that animates a transform's local scale by handing its fields and the given
 * timing to Tween::TransformScale.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/PlayableValueTween.h"

namespace gloam {

// Scales a transform from `from` to `to` (back when reversed).
class TransformScaleTween final : public PlayableValueTween {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 from;
    engine::Vector3 to;

    static void Reflect(engine::Fields<TransformScaleTween>& fields);

protected:
    // Builds the routine without starting it. `reverse` flips the progress, not the fields, so a
    // reversed run ends at `from`.
    engine::Routine MakeTween(Tween::Timing timing, Tween::Ease ease, bool reverse, OnDone onDone) override {
        return Tween::TransformScale(target, from, to, timing.duration, timing.delay, timing.delayBeforeAnimation,
                                     timing.unscaled, std::move(ease), reverse, std::move(onDone));
    }
};

}  // namespace gloam
