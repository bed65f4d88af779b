/*
 * Reduces the four play forms to PlayWith, which has the derived class build the routine through
 * MakeTween and passes it to Run; timing comes from Tween::Roll or WithDelays.
 */
#include "game/foundation/PlayableValueTween.h"

namespace gloam {

void PlayableValueTween::PlayWith(Tween::Timing timing, bool reverse, OnDone onDone) {
    // Style() is evaluated before Run, so a tween without a style throws while any earlier run is
    // still going.
    Run(MakeTween(timing, Style().curve, reverse, std::move(onDone)));
}

Tween::Timing PlayableValueTween::WithDelays(float delay, float delayBeforeAnimation) {
    EaseCSS& style = Style();
    return {style.duration.amount(), delay, delayBeforeAnimation, style.useUnscaledDeltaTime};
}

void PlayableValueTween::Play(OnDone onDone) { PlayWith(Tween::Roll(Style()), false, std::move(onDone)); }

void PlayableValueTween::Play(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone) {
    PlayWith(WithDelays(overrideDelay, overrideDelayBeforeAnimation), false, std::move(onDone));
}

void PlayableValueTween::PlayReverse(OnDone onDone) { PlayWith(Tween::Roll(Style()), true, std::move(onDone)); }

void PlayableValueTween::PlayReverse(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone) {
    PlayWith(WithDelays(overrideDelay, overrideDelayBeforeAnimation), true, std::move(onDone));
}

}  // namespace gloam
