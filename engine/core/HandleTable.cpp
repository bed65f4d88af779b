/*
 * Hands out slots to objects and reuses them after release.
 */
#include "engine/core/HandleTable.h"

namespace engine {

Handle HandleTable::Acquire(Object* object) {
    if (free_.empty()) {
        slots_.push_back({object, 1});
        return {static_cast<std::uint32_t>(slots_.size() - 1), 1};
    }
    std::uint32_t slot = free_.back();
    free_.pop_back();
    slots_[slot].object = object;
    // Release has already raised the generation, so a slot first used as generation 1 comes back
    // as 2 and old handles no longer match.
    return {slot, slots_[slot].generation};
}

void HandleTable::Release(Handle handle) {
    if (!IsLive(handle)) return;
    Slot& slot = slots_[handle.slot];
    slot.object = nullptr;
    // Skip 0 on wrap-around so it keeps meaning "never live".
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(handle.slot);
}

}  // namespace engine
