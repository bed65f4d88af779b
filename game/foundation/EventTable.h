#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/EventHandler.h"

namespace gloam {

// The event bus's map from event name to its current list of handlers. Names compare exactly; entries are
// never removed. Each raise looks one name up, so the lookup is kept cheap: a hash of the name's length
// and its first and last bytes, and open addressing over a power-of-two table.
class EventTable {
public:
    using HandlerList = std::vector<EventHandler>;
    using ListPtr = std::shared_ptr<const HandlerList>;

    EventTable() : slots_(kInitialSlots) {}

    // The name's list slot, or nullptr when the name has never been listened to.
    ListPtr* Find(std::string_view name) {
        Slot& slot = slots_[IndexOf(name, Hash(name))];
        return slot.used ? &slot.handlers : nullptr;
    }
    ListPtr& FindOrAdd(std::string_view name);
    std::size_t size() const { return size_; }

    static std::uint64_t Hash(std::string_view name) {
        const std::size_t n = name.size();
        std::uint64_t head = Load(name.data(), n < 8 ? n : 8);
        std::uint64_t tail = n > 8 ? Load(name.data() + n - 8, 8) : 0;
        std::uint64_t mixed = (head ^ (tail * 0x9E3779B97F4A7C15ull) ^ n) * 0xBF58476D1CE4E5B9ull;
        return mixed ^ (mixed >> 31);
    }

private:
    static constexpr std::size_t kInitialSlots = 128;

    struct Slot {
        std::string name;
        std::uint64_t hash = 0;
        bool used = false;
        ListPtr handlers;
    };

    static std::uint64_t Load(const char* bytes, std::size_t count) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes, count);
        return value;
    }

    std::size_t IndexOf(std::string_view name, std::uint64_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.used || (slot.hash == hash && std::string_view(slot.name) == name)) return i;
        }
    }
    void Grow();

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace gloam
