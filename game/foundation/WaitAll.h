#pragma once

#include "game/foundation/WaitBase.h"

namespace gloam::CustomYieldInstructions {

// Waits until every routine of the group has finished.
class WaitAll final : public WaitBase {
public:
    WaitAll(engine::Behaviour& host, std::vector<engine::Routine> routines) : WaitBase(host, std::move(routines)) {}

    bool keepWaiting() override;
};

}  // namespace gloam::CustomYieldInstructions
