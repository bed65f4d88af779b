#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    bool operator==(const Handle&) const = default;
    std::uint64_t ToId() const { return (std::uint64_t{generation} << 32) | slot; }
    static Handle FromId(std::uint64_t id) {
        return {static_cast<std::uint32_t>(id & 0xffffffffu), static_cast<std::uint32_t>(id >> 32)};
    }
};

// Generation-checked slots: a handle reads as absent once its object is released, even if the slot is reused.
class HandleTable {
public:
    static Handle Acquire(Object* object);
    static void Release(Handle handle);

    static bool IsLive(Handle handle) {
        return handle.slot < slots_.size() && slots_[handle.slot].generation == handle.generation &&
               handle.generation != 0;
    }
    static Object* Resolve(Handle handle) { return IsLive(handle) ? slots_[handle.slot].object : nullptr; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> free_;
};

}  // namespace engine
