#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/PlayableTween.h"

namespace gloam {

// Plays several playable tweens together and calls back once the longest of them should be done (an
// estimate from fresh rolls of their styles, waited on scaled time). It never stops its members; each
// stops its own previous run.
class TweenGroup final : public PlayableTween {
public:
    std::vector<engine::Ref<PlayableTween>> tweens;

    void Play(OnDone onDone = nullptr) override;
    void Play(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) override;
    void PlayReverse(OnDone onDone = nullptr) override;
    void PlayReverse(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) override;

    static void Reflect(engine::Fields<TweenGroup>& fields);

private:
    void PlayMembers(bool reverse, OnDone onDone);
    void PlayMembers(float overrideDelay, float overrideDelayBeforeAnimation, bool reverse, OnDone onDone);
    static void CallBackAfter(float seconds, OnDone onDone);
    static engine::Routine WaitThenCall(float seconds, OnDone onDone);
};

}  // namespace gloam
