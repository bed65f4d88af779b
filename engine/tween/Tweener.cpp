/*
 * Drives a tween's clock and turns it into interpolation factors for the derived class. Each step
 * checks that the tween and its target are alive, uses up the delay, calls Begin once, then counts
 * off whole cycles and applies the eased rest. Finish sets the final factor and reports the end to
 * the caller, which then drops the tween.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are floats summed up; forgive the rounding when a tween ends on a frame boundary.
constexpr double kTimeTolerance = 1e-6;

// NaN, infinity and negative values all become 0.
float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }
}  // namespace

Tweener::Tweener(const Object* target, float duration)
    : target_(target ? target->handle() : Handle{}),
      hasTarget_(target != nullptr),
      duration_(NonNegative(duration)),
      createdFrame_(Time::frameCount()) {}

Tweener& Tweener::SetEase(AnimationCurve curve) {
    ease_ = std::move(curve);
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    delay_ = NonNegative(seconds);
    delayLeft_ = delay_;
    return *this;
}

Tweener& Tweener::SetUnscaledTime(bool unscaled) {
    unscaledTime_ = unscaled;
    return *this;
}

Tweener& Tweener::SetLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 is raised to a single cycle.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

bool Tweener::TargetAlive() const { return !hasTarget_ || HandleTable::IsLive(target_); }

float Tweener::Eased(float progress) const {
    bool backwards = loopType_ == LoopType::Yoyo && cycle_ % 2 == 1;
    float t = backwards ? 1.0f - progress : progress;
    return ease_ ? ease_->Evaluate(t) : t;
}

bool Tweener::Advance(float scaledSeconds, float realSeconds, int frame) {
    if (!isActive()) return false;
    if (!TargetAlive()) {
        killed_ = true;
        return false;
    }
    // A tween made during a frame starts moving with the next one.
    if (frame == createdFrame_) return true;
    float elapsed = unscaledTime_ ? realSeconds : scaledSeconds;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= elapsed;
        if (delayLeft_ > 0.0f) return true;
        // Time beyond the delay goes to the motion: 0.01 left and a 0.016 step start it 0.006
        // seconds in.
        elapsed = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    elapsed_ += elapsed;
    // A zero duration has no in-between: each cycle is over at once.
    while (elapsed_ + kTimeTolerance >= duration_) {
        // cycle_ counts from 0, so with three loops the tween finishes when cycle 2 is over.
        if (loops_ != -1 && cycle_ + 1 >= loops_) return Finish();
        // The surplus carries into the next cycle: 1.25 of a 1 second cycle leaves 0.25. The clamp
        // is for the tolerance, which can end a cycle slightly early and would leave a negative
        // rest.
        elapsed_ = std::max(0.0, elapsed_ - duration_);
        ++cycle_;
        if (duration_ == 0.0f) return Finish();
    }
    Apply(Eased(static_cast<float>(elapsed_ / duration_)));
    return true;
}

bool Tweener::Finish() {
    bool endsBackwards = loopType_ == LoopType::Yoyo && cycle_ % 2 == 1;
    // Bypasses the ease, so the curve's end value does not shift the landing point. A Yoyo of two
    // loops ends on its backward cycle, hence at 0, the start value.
    Apply(endsBackwards ? 0.0f : 1.0f);
    // Set before the callback, so that code run from it already sees the tween as inactive.
    finished_ = true;
    if (onComplete_) onComplete_();
    return false;
}

}  // namespace engine
