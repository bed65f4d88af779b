/*
 * Starts one tracker routine per group member on the host and shares with them the flags that the
 * waits read. Each tracker holds its flag true while it awaits its member. The flags are sized
 * before any tracker starts, since one may write its entry straight away.
 */
#include "game/foundation/WaitBase.h"

namespace gloam::CustomYieldInstructions {
namespace {

// Marks one routine running for as long as its tracker lives, however the tracker ends.
class RunningMark {
public:
    RunningMark(std::shared_ptr<std::vector<bool>> flags, std::size_t index) : flags_(std::move(flags)), index_(index) {
        (*flags_)[index_] = true;
    }
    ~RunningMark() { (*flags_)[index_] = false; }
    // A copy would clear the flag when it died, while the routine was still running.
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    // Shared ownership, so a tracker that outlives the wait still has a vector to write to.
    std::shared_ptr<std::vector<bool>> flags_;
    std::size_t index_;
};

}  // namespace

WaitBase::WaitBase(engine::Behaviour& host, std::vector<engine::Routine> routines)
    : wait_(std::make_shared<std::vector<bool>>(routines.size(), false)) {
    for (std::size_t i = 0; i < routines.size(); ++i) host.StartRoutine(Track(wait_, i, std::move(routines[i])));
}

engine::Routine WaitBase::Track(std::shared_ptr<std::vector<bool>> flags, std::size_t index, engine::Routine routine) {
    RunningMark mark(std::move(flags), index);
    co_await std::move(routine);
}

}  // namespace gloam::CustomYieldInstructions
