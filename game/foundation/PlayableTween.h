#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

// An editor-placed tween with a style, played forward or back on the shared CoroutineRunner, so that
// switching off whoever asked for it does not cut it off. It runs one routine at a time: playing again
// stops the previous run first, whose onDone then never runs.
class PlayableTween : public engine::Behaviour {
public:
    using OnDone = std::function<void()>;

    std::shared_ptr<EaseCSS> css;

    virtual void Play(OnDone onDone = nullptr) = 0;
    virtual void Play(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) = 0;
    virtual void PlayReverse(OnDone onDone = nullptr) = 0;
    virtual void PlayReverse(float overrideDelay, float overrideDelayBeforeAnimation, OnDone onDone = nullptr) = 0;

    engine::RoutineHandle routineHandle() const { return routineHandle_; }
    // The style, or an error naming this tween when it has none.
    EaseCSS& Style() const;

    static void Reflect(engine::Fields<PlayableTween>& fields);

protected:
    // Stops the previous run, starts this one on the shared host and keeps its handle.
    void Run(engine::Routine routine);

private:
    engine::RoutineHandle routineHandle_;
};

}  // namespace gloam
