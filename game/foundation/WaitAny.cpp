/*
 * Keeps the wait going while all flags are true; the empty check is needed because all_of holds
 * for no elements.
 */
#include "game/foundation/WaitAny.h"

#include <algorithm>

namespace gloam::CustomYieldInstructions {

bool WaitAny::keepWaiting() {
    return !running().empty() && std::all_of(running().begin(), running().end(), [](bool on) { return on; });
}

}  // namespace gloam::CustomYieldInstructions
