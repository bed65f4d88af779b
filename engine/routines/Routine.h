/*
 * Defines the coroutine type behind routines and the promise the scheduler works with. A Routine
 * owns its suspended coroutine frame until Release passes that ownership on. The promise holds
 * what the scheduler needs between steps: the current wait, an escaped exception and the routine's
 * own handle. Each co_await in a body goes through an await_transform overload, so types without
 * one do not compile.
 */
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Waits.h"

namespace engine {

class AsyncOperation;

// A timed sequence written as a C++20 coroutine: `Routine Blink() { co_await WaitForSeconds{1}; ... }`.
// It does nothing until a behaviour starts it; awaiting another Routine runs it nested, and the parent
// resumes when it ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Lives in the coroutine frame for one co_await. When ready is true the body goes on at once
    // and the wait is dropped.
    struct WaitAwaiter {
        promise_type* promise;
        Wait wait;
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr exception;
        // Set by the scheduler before the first resume, so the body's awaits can name their own
        // routine.
        RoutineHandle self;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Holds the body back until the scheduler has filled in self and resumes it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the frame alive after the body ends, so done(), wait and exception can still be
        // read. The owner must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Kept here so that resume() returns normally; the scheduler reports it when it finishes
        // the routine.
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(NextFrame wait);
        WaitAwaiter await_transform(WaitForEndOfFrame wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(RoutineHandle routine);
        WaitAwaiter await_transform(Routine nested);
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        WaitAwaiter await_transform(std::shared_ptr<CustomYieldInstruction> instruction);
        // Upcasts and forwards. For a pointer to the base itself the non-template overload is
        // preferred, so this does not call itself.
        template <std::derived_from<CustomYieldInstruction> T>
        WaitAwaiter await_transform(std::shared_ptr<T> instruction) {
            return await_transform(std::shared_ptr<CustomYieldInstruction>(std::move(instruction)));
        }
        template <std::derived_from<AsyncOperation> T>
        WaitAwaiter await_transform(std::shared_ptr<T> operation) {
            return await_transform(std::shared_ptr<AsyncOperation>(std::move(operation)));
        }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    // Destroys the frame it held before taking the other's, and leaves the other empty.
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            coroutine_ = std::exchange(other.coroutine_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(coroutine_, {}); }

private:
    explicit Routine(Handle coroutine) : coroutine_(coroutine) {}
    // Destroys a frame still owned here, as for a routine that was created but never started.
    // After Release there is nothing to destroy.
    void Reset() {
        if (coroutine_) coroutine_.destroy();
        coroutine_ = {};
    }

    Handle coroutine_;
};

}  // namespace engine
