/*
 * Keeps the wait going while at least one flag is true, so an empty group ends at once.
 */
#include "game/foundation/WaitAll.h"

#include <algorithm>

namespace gloam::CustomYieldInstructions {

bool WaitAll::keepWaiting() { return std::any_of(running().begin(), running().end(), [](bool on) { return on; }); }

}  // namespace gloam::CustomYieldInstructions
