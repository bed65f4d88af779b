#include "game/foundation/EventTable.h"

namespace gloam {

EventTable::ListPtr& EventTable::FindOrAdd(std::string_view name) {
    // Kept at most half full, so probes stay short and always end at a free slot.
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    std::uint64_t hash = Hash(name);
    Slot& slot = slots_[IndexOf(name, hash)];
    if (!slot.used) {
        slot.used = true;
        slot.name = std::string(name);
        slot.hash = hash;
        ++size_;
    }
    return slot.handlers;
}

void EventTable::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(old.size() * 2);
    for (Slot& slot : old) {
        if (slot.used) slots_[IndexOf(slot.name, slot.hash)] = std::move(slot);
    }
}

}  // namespace gloam
