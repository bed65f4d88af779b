/*
 * Keeps routines in reusable slots and steps them through two passes, ResumeDue for ordinary waits
 * and ResumeEndOfFrame for end-of-frame waits. Launch fills a slot and runs the first step, Step
 * resumes a coroutine, and Finish frees it and wakes the routines waiting on it. Handles pair a
 * slot with a generation, so one kept past its routine's end no longer matches. Resumed code can
 * start or stop routines, so references into entries_ must be fetched again after a resume.
 */
#include "engine/routines/RoutineScheduler.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are floats summed into a double; forgive the rounding when a wait lands on a frame boundary.
constexpr double kTimeTolerance = 1e-6;

// Needs a non-null pointer, since rethrowing a null one is undefined; Finish checks before it
// calls.
std::string DescribeException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

bool RoutineHandle::IsRunning() const {
    return Application::HasCurrent() && Application::Current().routines().IsRunning(*this);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler& RoutineScheduler::Current() { return Application::Current().routines(); }

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
    return Launch(host ? host->handle() : Handle{}, std::move(routine));
}

// The child takes its parent's host, so both stop once that host is gone.
RoutineHandle RoutineScheduler::StartNested(RoutineHandle parent, Routine nested) {
    const Entry* entry = Find(parent);
    return Launch(entry ? entry->host : Handle{}, std::move(nested));
}

RoutineHandle RoutineScheduler::Launch(Handle host, Routine routine) {
    // From here the scheduler owns the frame, and Finish destroys it.
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    std::uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    Entry& entry = entries_[slot];
    entry.coroutine = coroutine;
    entry.host = host;
    entry.live = true;
    entry.running = false;
    entry.stopping = false;
    RoutineHandle handle{slot, entry.generation};
    coroutine.promise().self = handle;
    // Listed before the first step, so routines started within that step come after this one. The
    // handle returned may already be stale if the step ended the routine.
    order_.push_back(handle);
    Step(slot);
    return handle;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    if (handle.slot >= entries_.size()) return nullptr;
    const Entry& entry = entries_[handle.slot];
    return entry.live && entry.generation == handle.generation ? &entry : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr && !entry->stopping;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Entry& entry = entries_[handle.slot];
    entry.stopping = true;
    // A coroutine must be suspended to be destroyed. A running one is just marked, and Step
    // finishes it when control comes back.
    if (!entry.running) Finish(handle.slot);
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
        if (entries_[slot].live) Stop({slot, entries_[slot].generation});
    }
}

void RoutineScheduler::WaitOn(RoutineHandle waiter, RoutineHandle target) {
    if (target.slot >= entries_.size() || !IsRunning(target)) return;
    entries_[target.slot].waiters.push_back(waiter);
}

void RoutineScheduler::Step(std::uint32_t slot) {
    Routine::Handle coroutine = entries_[slot].coroutine;
    entries_[slot].running = true;
    coroutine.resume();
    // The step may have started routines, so the table may have moved.
    Entry& entry = entries_[slot];
    entry.running = false;
    if (coroutine.done() || entry.stopping) Finish(slot);
}

// Copies out what it needs before freeing the slot, because destroying the frame or waking waiters
// can run code that reuses the slot or moves the table.
void RoutineScheduler::Finish(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    Routine::Handle coroutine = entry.coroutine;
    RoutineHandle self{slot, entry.generation};
    bool stopped = entry.stopping;
    Handle host = entry.host;
    std::vector<RoutineHandle> waiters = std::move(entry.waiters);
    entry.waiters.clear();
    Wait wait = coroutine.promise().wait;
    std::exception_ptr exception = coroutine.promise().exception;

    entry.live = false;
    entry.coroutine = {};
    // Makes old handles to this slot stale. 0 is skipped on wraparound because a default
    // RoutineHandle is slot 0, generation 0 and must match nothing.
    if (++entry.generation == 0) entry.generation = 1;
    free_.push_back(slot);
    coroutine.destroy();

    if (exception) {
        ReportException(HandleTable::Resolve(host), "Routine", DescribeException(exception));
    }
    // Stopping a parent also stops the routine it awaits. The parent's handle is already stale by
    // now, so the child's own Finish does not resume it.
    if (stopped && wait.kind == Wait::Kind::Routine) Stop(wait.routine);
    // Waiters resume within this call, however the routine ended. Each is looked up afresh, since
    // an earlier one may have stopped it.
    for (RoutineHandle waiter : waiters) {
        const Entry* waiting = Find(waiter);
        if (waiting == nullptr || waiting->stopping || waiting->running) continue;
        const Wait& theirs = waiting->coroutine.promise().wait;
        if (theirs.kind == Wait::Kind::Routine && theirs.routine == self) Step(waiter.slot);
    }
}

bool RoutineScheduler::IsDue(const Wait& wait) const {
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return true;
        // With the tolerance, a deadline of 1.0 is met at time 0.9999995.
        case Wait::Kind::ScaledSeconds: return Time::timeAsDouble() + kTimeTolerance >= wait.until;
        case Wait::Kind::RealSeconds: return Time::unscaledTimeAsDouble() + kTimeTolerance >= wait.until;
        case Wait::Kind::Until: return wait.predicate();
        case Wait::Kind::While: return !wait.predicate();
        case Wait::Kind::Async: return wait.async->isDone();
        case Wait::Kind::Custom: return !wait.custom->keepWaiting();
        case Wait::Kind::EndOfFrame: return true;
        // Finish wakes these directly.
        case Wait::Kind::Routine: return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() { ResumeWhere(false); }

void RoutineScheduler::ResumeEndOfFrame() {
    // Waits begun while this is set are marked late and so hold until the next frame's pass.
    inEndOfFrame_ = true;
    ResumeWhere(true);
    inEndOfFrame_ = false;
}

void RoutineScheduler::ResumeWhere(bool endOfFrame) {
    const int frame = Time::frameCount();
    // Fixed up front, so routines started during the pass are not visited in it. Indices hold
    // because order_ is trimmed after the loop.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RoutineHandle handle = order_[i];
        const Entry* found = Find(handle);
        if (found == nullptr) continue;
        const Entry& entry = *found;
        const std::uint32_t slot = handle.slot;
        if (entry.running || entry.stopping) continue;
        const Wait& wait = entry.coroutine.promise().wait;
        if ((wait.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        // An ordinary wait begun in frame 7 is first tested in frame 8. An end-of-frame wait begun
        // in frame 7 runs at that frame's end, unless it began during the end pass itself.
        bool begunEarlier = wait.frame < frame || (endOfFrame && wait.frame == frame && !wait.lateInFrame);
        if (!begunEarlier) continue;
        // Generation 0 marks a routine without a host, which is not tied to one's lifetime.
        // Routines waiting on another routine are checked here too, though they are never due.
        if (entry.host.generation != 0 && !HandleTable::IsLive(entry.host)) {
            Stop(handle);
            continue;
        }
        bool due = false;
        // A condition that throws ends its own routine, and the pass goes on to the others.
        try {
            due = IsDue(wait);
        } catch (const std::exception& e) {
            ReportException(HandleTable::Resolve(entry.host), "Routine wait", e.what());
            Stop(handle);
            continue;
        }
        if (due) Step(slot);
    }
    // Also drops routines that ended outside a pass, keeping the rest in starting order.
    std::erase_if(order_, [this](RoutineHandle handle) { return Find(handle) == nullptr; });
}

}  // namespace engine
