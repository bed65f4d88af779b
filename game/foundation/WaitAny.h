#pragma once

#include "game/foundation/WaitBase.h"

namespace gloam::CustomYieldInstructions {

// Waits until one routine of the group has finished; an empty group does not wait.
class WaitAny final : public WaitBase {
public:
    WaitAny(engine::Behaviour& host, std::vector<engine::Routine> routines) : WaitBase(host, std::move(routines)) {}

    bool keepWaiting() override;
};

}  // namespace gloam::CustomYieldInstructions
