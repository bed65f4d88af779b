#pragma once

#include <cstdint>

namespace engine {

// Names one started routine. A handle of a routine that has ended is stale: stopping it does nothing.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
