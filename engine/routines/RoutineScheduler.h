#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/HandleTable.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class Behaviour;

// Runs the routines of one Application. A routine is resumed only between frames' steps, never while it
// runs; a routine stopped while running ends at its next wait, and its frame is freed only then. Routines
// due in the same step resume in the order they were started, whatever other routines came and went, so
// an effect's routines never reorder the game's.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current();

    // Runs the first step now.
    RoutineHandle Start(Behaviour* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningCount() const { return entries_.size() - free_.size(); }

    void ResumeDue();
    void ResumeEndOfFrame();

    // Awaiter side.
    RoutineHandle StartNested(RoutineHandle parent, Routine nested);
    void WaitOn(RoutineHandle waiter, RoutineHandle target);
    bool inEndOfFrame() const { return inEndOfFrame_; }

private:
    struct Entry {
        Routine::Handle coroutine;
        Handle host;
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
        bool stopping = false;
        std::vector<RoutineHandle> waiters;
    };

    RoutineHandle Launch(Handle host, Routine routine);
    const Entry* Find(RoutineHandle handle) const;
    void Step(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    bool IsDue(const Wait& wait) const;
    void ResumeWhere(bool endOfFrame);

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    // Every routine started and not yet seen finished, oldest first.
    std::vector<RoutineHandle> order_;
    bool inEndOfFrame_ = false;
};

}  // namespace engine
