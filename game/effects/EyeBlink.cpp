/*
 * Waits for a rolled time, then turns both lids at once and rolls the next wait. The due time is
 * kept as an absolute time in a double, which Start must set before the first batch update
 * compares against it.
 */
#include "game/effects/EyeBlink.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace gloam {

void EyeBlink::Start() {
    BatchUpdateBehavior::Start();
    nextBlink_ = engine::Time::timeAsDouble() + blinkInterval.amount();
}

void EyeBlink::BatchUpdate() {
    const double now = engine::Time::timeAsDouble();
    if (now < nextBlink_) return;
    // Counted from now, not from the missed due time, so a long frame gives one blink and not a
    // burst.
    nextBlink_ = now + blinkInterval.amount();
    Blink(bottomLid.Get());
    Blink(topLid.Get());
}

void EyeBlink::Blink(engine::Transform* lid) {
    // An eye may have just one lid; the missing one is skipped.
    if (lid == nullptr) return;
    // To closed and back: two yoyo loops.
    engine::Tweens::LocalRotation(*lid, engine::Quaternion::identity(), blinkDuration.amount())
        ->SetLoops(2, engine::LoopType::Yoyo);
}

void EyeBlink::Reflect(engine::Fields<EyeBlink>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("blinkInterval", &EyeBlink::blinkInterval);
    fields.Field("blinkDuration", &EyeBlink::blinkDuration);
    fields.Field("bottomLid", &EyeBlink::bottomLid);
    fields.Field("topLid", &EyeBlink::topLid);
}

}  // namespace gloam
