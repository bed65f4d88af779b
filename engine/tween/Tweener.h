#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/HandleTable.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class Object;

enum class LoopType { Restart, Yoyo };

// One running tween of the tweening library: after its delay it reads its start value, then moves its
// target's property to the end value over `duration`, once per frame, on scaled or real time. Loops repeat
// (Restart) or alternate direction (Yoyo); a finished tween lands exactly on its last value, then calls
// its completion callback. A tween whose target is destroyed ends quietly.
class Tweener {
public:
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // The ease maps progress in [0, 1] to the interpolation factor; without one it is linear.
    Tweener& SetEase(AnimationCurve curve);
    Tweener& SetDelay(float seconds);
    Tweener& SetUnscaledTime(bool unscaled);
    // `loops` cycles in all; -1 repeats for ever.
    Tweener& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tweener& OnComplete(std::function<void()> callback);

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    bool useUnscaledTime() const { return unscaledTime_; }
    const std::optional<AnimationCurve>& ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }

    // Stops where it is, without the completion callback.
    void Kill() { killed_ = true; }
    // Running or waiting for its delay; false once finished or killed.
    bool isActive() const { return !killed_ && !finished_; }

    // Engine side: one frame; false once the tween is over.
    bool Advance(float scaledSeconds, float realSeconds, int frame);

protected:
    Tweener(const Object* target, float duration);

    // Reads the start value when the tween begins.
    virtual void Begin() = 0;
    // Sets the property for an interpolation factor (0 start, 1 end; eases may leave [0, 1]).
    virtual void Apply(float t) = 0;

private:
    bool TargetAlive() const;
    float Eased(float progress) const;
    bool Finish();

    Handle target_;
    bool hasTarget_;
    float duration_;
    float delay_ = 0.0f;
    bool unscaledTime_ = false;
    std::optional<AnimationCurve> ease_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;
    int createdFrame_;
    bool begun_ = false;
    bool killed_ = false;
    bool finished_ = false;
    float delayLeft_ = 0.0f;
    double elapsed_ = 0.0;
    int cycle_ = 0;
};

}  // namespace engine
