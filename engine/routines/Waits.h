#pragma once

#include <functional>
#include <memory>

#include "engine/routines/RoutineHandle.h"

namespace engine {

class AsyncOperation;
class CustomYieldInstruction;

// What a routine can co_await. Every wait is tested once per frame, from the frame after it began.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// The wait a suspended routine is in.
struct Wait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, While, Routine, Async, Custom };

    Kind kind = Kind::NextFrame;
    int frame = 0;             // frame in which the wait began
    bool lateInFrame = false;  // began after this frame's end-of-frame point
    double until = 0;
    std::function<bool()> predicate;
    RoutineHandle routine;
    std::shared_ptr<AsyncOperation> async;
    std::shared_ptr<CustomYieldInstruction> custom;
};

}  // namespace engine
