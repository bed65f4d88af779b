#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/foundation/PlayableTween.h"

namespace gloam {

// Plays a named animation state after the style's delays (real time), from zero scale: the animation is
// expected to grow it back. Playing forward hides the object until the state starts. onDone runs as soon
// as the state is asked to play. The style's duration, curve and time mode are not used.
class AnimatorTween final : public PlayableTween {
public:
    engine::Ref<engine::Animator> animator;
    std::string playState;
    std::string reverseState;

    void Play(OnDone onDone = nullptr) override;
    void Play(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) override;
    void PlayReverse(OnDone onDone = nullptr) override;
    void PlayReverse(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) override;

    static void Reflect(engine::Fields<AnimatorTween>& fields);

private:
    void PlayState(std::string state, OnDone onDone);
    static engine::Routine PlayStateRoutine(engine::Ref<AnimatorTween> self, std::string state, float delay,
                                            float delayBeforeAnimation, OnDone onDone);
};

}  // namespace gloam
