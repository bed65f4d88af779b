/*
 * Turns each thing a routine can co_await into a Wait record. An await_transform overload builds
 * the record and returns an awaiter; if that is not ready, await_suspend stamps the record with
 * the frame and stores it in the promise, where RoutineScheduler reads it to decide when to
 * resume.
 */
#include "engine/routines/Routine.h"

#include <cmath>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {

// NaN, infinite and negative lengths become 0, so the deadline is the current time instead of one
// that is never reached.
double SafeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

Wait Timed(Wait::Kind kind, double until) {
    Wait wait;
    wait.kind = kind;
    wait.until = until;
    return wait;
}

Wait Of(Wait::Kind kind) {
    Wait wait;
    wait.kind = kind;
    return wait;
}

}  // namespace

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<>) {
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    // The stamps let the scheduler hold a wait back from the pass in which it began.
    wait.frame = Time::frameCount();
    wait.lateInFrame = scheduler.inEndOfFrame();
    promise->wait = std::move(wait);
    // Waits on routines are not polled: the target keeps a list of waiters and wakes them when it
    // finishes.
    if (promise->wait.kind == Wait::Kind::Routine) scheduler.WaitOn(promise->self, promise->wait.routine);
}

using Awaiter = Routine::WaitAwaiter;

// The deadline is absolute: 2.5 seconds awaited at time 10 is due at 12.5.
Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    return {this, Timed(Wait::Kind::ScaledSeconds, Time::timeAsDouble() + SafeSeconds(w.seconds))};
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return {this, Timed(Wait::Kind::RealSeconds, Time::unscaledTimeAsDouble() + SafeSeconds(w.seconds))};
}

Awaiter Routine::promise_type::await_transform(NextFrame) { return {this, Of(Wait::Kind::NextFrame)}; }

Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return {this, Of(Wait::Kind::EndOfFrame)}; }

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    Wait wait = Of(Wait::Kind::Until);
    wait.predicate = std::move(w.predicate);
    return {this, std::move(wait)};
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    Wait wait = Of(Wait::Kind::While);
    wait.predicate = std::move(w.predicate);
    return {this, std::move(wait)};
}

Awaiter Routine::promise_type::await_transform(RoutineHandle routine) {
    Wait wait = Of(Wait::Kind::Routine);
    wait.routine = routine;
    // A routine that has already ended would wake nobody, so the awaiter is ready and the caller
    // runs on without suspending.
    return {this, std::move(wait), !routine.IsRunning()};
}

Awaiter Routine::promise_type::await_transform(Routine nested) {
    // The child's first step runs inside this call. If it ends there, its handle is already stale
    // and the parent does not suspend.
    RoutineHandle child = RoutineScheduler::Current().StartNested(self, std::move(nested));
    return await_transform(child);
}

Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    Wait wait = Of(Wait::Kind::Async);
    // Tested before the move below empties the pointer.
    bool nothingToWaitFor = operation == nullptr;
    wait.async = std::move(operation);
    return {this, std::move(wait), nothingToWaitFor};
}

Awaiter Routine::promise_type::await_transform(std::shared_ptr<CustomYieldInstruction> instruction) {
    Wait wait = Of(Wait::Kind::Custom);
    bool nothingToWaitFor = instruction == nullptr;
    wait.custom = std::move(instruction);
    return {this, std::move(wait), nothingToWaitFor};
}

}  // namespace engine
