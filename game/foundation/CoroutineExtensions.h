/*
 * Builds shared wait objects from a host and a set of routines, so a coroutine can await the group
 * in one expression.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/WaitAll.h"
#include "game/foundation/WaitAny.h"

namespace gloam {

// Group waits started on a host: `co_await CoroutineExtensions::WaitAll(*this, std::move(routines));`
struct CoroutineExtensions {
    // The vector is taken by value and moved onward, so a caller that passes it with std::move
    // gives up its routines.
    static std::shared_ptr<CustomYieldInstructions::WaitAll> WaitAll(engine::Behaviour& host,
                                                                     std::vector<engine::Routine> routines) {
        return std::make_shared<CustomYieldInstructions::WaitAll>(host, std::move(routines));
    }
    static std::shared_ptr<CustomYieldInstructions::WaitAny> WaitAny(engine::Behaviour& host,
                                                                     std::vector<engine::Routine> routines) {
        return std::make_shared<CustomYieldInstructions::WaitAny>(host, std::move(routines));
    }
};

}  // namespace gloam
