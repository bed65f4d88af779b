#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Routine.h"

namespace gloam::CustomYieldInstructions {

// A wait over a group of routines, each run on the host by a tracker that records whether it still runs.
// A routine that is none, or that ends in its first step, counts as finished at once; so does one that is
// stopped (its host switched off or destroyed), so a stopped member never holds the wait for ever.
class WaitBase : public engine::CustomYieldInstruction {
protected:
    WaitBase(engine::Behaviour& host, std::vector<engine::Routine> routines);

    // One entry per routine, true while it runs.
    const std::vector<bool>& running() const { return *wait_; }

private:
    static engine::Routine Track(std::shared_ptr<std::vector<bool>> flags, std::size_t index, engine::Routine routine);

    std::shared_ptr<std::vector<bool>> wait_;
};

}  // namespace gloam::CustomYieldInstructions
