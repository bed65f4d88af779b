/*
 * Starts the members in list order and separately waits out the longest expected run before
 * calling the group's own callback. Members get no callback, so the group's depends on time alone,
 * not on whether they finish or are stopped.
 */
#include "game/foundation/TweenGroup.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void TweenGroup::Play(OnDone onDone) { PlayMembers(false, std::move(onDone)); }

void TweenGroup::PlayReverse(OnDone onDone) { PlayMembers(true, std::move(onDone)); }

void TweenGroup::Play(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone) {
    PlayMembers(overrideDelay, overrideDelayBeforeAnimation, false, std::move(onDone));
}

void TweenGroup::PlayReverse(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone) {
    PlayMembers(overrideDelay, overrideDelayBeforeAnimation, true, std::move(onDone));
}

void TweenGroup::PlayMembers(bool reverse, OnDone onDone) {
    // Starting from zero means an empty group calls back without waiting. Members totalling 1.3
    // and 1.0 seconds give 1.3.
    float longest = 0.0f;
    for (const engine::Ref<PlayableTween>& member : tweens) {
        EaseCSS& style = member->Style();
        float total = style.delay.amount();
        total += style.delayBeforeAnimation.amount();
        total += style.duration.amount();
        longest = std::max(longest, total);
        if (reverse) {
            member->PlayReverse();
        } else {
            member->Play();
        }
    }
    CallBackAfter(longest, std::move(onDone));
}

void TweenGroup::PlayMembers(float overrideDelay, float overrideDelayBeforeAnimation, bool reverse, OnDone onDone) {
    float longest = 0.0f;
    for (const engine::Ref<PlayableTween>& member : tweens) {
        // The overrides replace the style's delays, so just the duration is rolled: 0.5 and 0.25
        // with a duration of 2 give 2.75.
        float total = overrideDelay + overrideDelayBeforeAnimation + member->Style().duration.amount();
        longest = std::max(longest, total);
        if (reverse) {
            member->PlayReverse(overrideDelay, overrideDelayBeforeAnimation);
        } else {
            member->Play(overrideDelay, overrideDelayBeforeAnimation);
        }
    }
    CallBackAfter(longest, std::move(onDone));
}

// Without a callback there is nothing to wait for, so no routine is started.
void TweenGroup::CallBackAfter(float seconds, OnDone onDone) {
    if (onDone) CoroutineRunner::Instance()->StartRoutine(WaitThenCall(seconds, std::move(onDone)));
}

engine::Routine TweenGroup::WaitThenCall(float seconds, OnDone onDone) {
    if (seconds > 0.0f) co_await engine::WaitForSeconds{seconds};
    // Needs no check, because CallBackAfter lets no empty callback through.
    onDone();
}

void TweenGroup::Reflect(engine::Fields<TweenGroup>& fields) {
    fields.Base<PlayableTween>();
    fields.Field("tweens", &TweenGroup::tweens);
}

}  // namespace gloam
