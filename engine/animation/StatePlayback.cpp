/*
 * Tracks a state's time as the step from previousTime_ to time_, and answers which events and exit
 * times lie in that step. Advance sets the step, and PassedExitTime then reads the same one, so it
 * must be asked before the next Advance.
 */
#include "engine/animation/StatePlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Loops of one clip whose events fire in a single frame, however fast the clip plays.
constexpr double kMaxLoopsPerAdvance = 16;
}  // namespace

void StatePlayback::SetNormalizedTime(const AnimatorState& state, double normalizedTime) {
    // Both times jump together, so nothing between the old and new time counts as passed.
    time_ = previousTime_ = normalizedTime * state.length;
    fresh_ = true;
    movedFromStart_ = false;
}

void StatePlayback::Advance(double clipSeconds, const AnimatorState& state, const AnimationClip* clip,
                            std::vector<const AnimationEvent*>& passed) {
    previousTime_ = time_;
    movedFromStart_ = false;
    // A zero, negative or NaN step leaves fresh_ set, so an event at the start time still waits
    // for the first real move.
    if (!(clipSeconds > 0)) return;
    movedFromStart_ = fresh_;
    fresh_ = false;
    time_ += clipSeconds;
    if (clip == nullptr || clip->events.empty()) return;
    double length = state.length;
    double firstLoop = state.loop ? std::floor(previousTime_ / length) : 0.0;
    // With length 1, a step from 0.5 to 2.25 visits loops 0 to 2, and an event at 0.25 fires at
    // 1.25 and 2.25.
    double lastLoop = state.loop ? std::min(std::floor(time_ / length), firstLoop + kMaxLoopsPerAdvance - 1) : 0.0;
    for (double loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip->events) {
            if (Passed(loop * length + event.time)) passed.push_back(&event);
        }
    }
}

bool StatePlayback::Passed(double point) const {
    // The step excludes its start and includes its end, so a point on the border of two steps
    // passes once.
    if (point > time_) return false;
    return point > previousTime_ || (movedFromStart_ && point == previousTime_);
}

bool StatePlayback::PassedExitTime(const AnimatorState& state, float exitTime) const {
    if (!(time_ > previousTime_)) return false;
    double length = state.length;
    if (exitTime >= 1.0f) return Passed(exitTime * length);
    // The first recurrence not before where the last advance began.
    double loop = std::max(0.0, std::floor(previousTime_ / length - exitTime));
    // With length 2 and exitTime 0.75, a step starting at 1.6 tries 1.5 first, then moves on to
    // 3.5.
    double point = (loop + exitTime) * length;
    while (point < previousTime_ || (point == previousTime_ && !movedFromStart_)) point = (++loop + exitTime) * length;
    return Passed(point);
}

}  // namespace engine
