#pragma once

#include "game/foundation/PlayableTween.h"
#include "game/foundation/Tween.h"

namespace gloam {

// The playable tweens of one value: the plain forms roll all three times from the style, the override
// forms roll only its duration and take the given delays; all use the style's curve and time mode.
class PlayableValueTween : public PlayableTween {
public:
    void Play(OnDone onDone = nullptr) final;
    void Play(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) final;
    void PlayReverse(OnDone onDone = nullptr) final;
    void PlayReverse(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) final;

protected:
    // The tween routine for one run.
    virtual engine::Routine MakeTween(Tween::Timing timing, Tween::Ease ease, bool reverse, OnDone onDone) = 0;

private:
    void PlayWith(Tween::Timing timing, bool reverse, OnDone onDone);
    Tween::Timing WithDelays(float delay, float delayBeforeAnimation);
};

}  // namespace gloam
