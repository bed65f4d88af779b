#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/HandleTable.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/Object.h"

namespace engine {

// A stored reference to a scene object, component or asset. Reads as absent once its target is destroyed;
// dereferencing an absent one throws MissingReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? target->handle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Get()), handle_(other.Get() ? other.handle() : Handle{}) {}

    T* Get() const { return HandleTable::IsLive(handle_) ? target_ : nullptr; }
    explicit operator bool() const { return HandleTable::IsLive(handle_); }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    Handle handle() const { return handle_; }
    void Reset() { *this = Ref(); }

    // Another view of the same target; absent when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // A stable integer for this run (0 when absent), and back.
    std::uint64_t ToId() const { return Get() ? handle_.ToId() : 0; }
    static Ref FromId(std::uint64_t id) { return Ref(dynamic_cast<T*>(HandleTable::Resolve(Handle::FromId(id)))); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw MissingReferenceError(std::string("Reference to ") + typeid(T).name() +
                                        " is absent: its object was destroyed or never assigned");
        }
        return *target;
    }

    T* target_ = nullptr;
    Handle handle_;
};

}  // namespace engine
