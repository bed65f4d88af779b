#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// Where one state is in its clip. Time keeps growing past the clip's length: a looping clip starts over
// each length, one that does not loop holds its end.
class StatePlayback {
public:
    StatePlayback() = default;
    StatePlayback(int state, double startTime, int enteredStep)
        : state_(state), time_(startTime), previousTime_(startTime), enteredStep_(enteredStep) {}

    int state() const { return state_; }
    double time() const { return time_; }
    int enteredStep() const { return enteredStep_; }
    float NormalizedTime(const AnimatorState& state) const { return static_cast<float>(time_ / state.length); }
    void SetNormalizedTime(const AnimatorState& state, double normalizedTime);

    // Moves on by `clipSeconds`; the events passed on the way are appended in time order. An event at the
    // start time is passed by the first advance that moves.
    void Advance(double clipSeconds, const AnimatorState& state, const AnimationClip* clip,
                 std::vector<const AnimationEvent*>& passed);
    // Whether the last advance passed `exitTime` (normalized). Below 1 it recurs every loop, from 1 on it
    // is passed once.
    bool PassedExitTime(const AnimatorState& state, float exitTime) const;

private:
    bool Passed(double point) const;

    int state_ = -1;
    double time_ = 0.0;
    double previousTime_ = 0.0;
    int enteredStep_ = -1;
    bool fresh_ = true;            // nothing has moved it since it started
    bool movedFromStart_ = false;  // the last advance was the first that moved it
};

}  // namespace engine
