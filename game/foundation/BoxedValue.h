#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace gloam {

// An event's extra value of any type, or none. Plain values (numbers, enumeration members, handles) are
// boxed by copy; records handed over as std::shared_ptr travel as that shared record, so receivers see and
// may change the very object the raiser holds.
class BoxedValue {
public:
    BoxedValue() = default;
    BoxedValue(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, BoxedValue> && !std::is_pointer_v<std::decay_t<T>>)
    BoxedValue(T&& value) {
        using Value = std::remove_cvref_t<T>;
        if constexpr (IsShared<Value>::value) {
            using Record = typename Value::element_type;
            if (value == nullptr) return;
            type_ = typeid(Record);
            value_ = std::const_pointer_cast<std::remove_const_t<Record>>(std::shared_ptr<Record>(value));
        } else {
            type_ = typeid(Value);
            value_ = std::make_shared<Value>(std::forward<T>(value));
        }
    }

    bool HasValue() const { return value_ != nullptr; }
    // The type of the boxed value or shared record; void when there is none.
    std::type_index type() const { return type_; }

    // The value when it is exactly a T, else nullptr.
    template <class T>
    T* As() const {
        return Is<T>() ? static_cast<T*>(value_.get()) : nullptr;
    }
    // A shared record when it is exactly a T, else nullptr.
    template <class T>
    std::shared_ptr<T> Shared() const {
        return Is<T>() ? std::static_pointer_cast<T>(value_) : nullptr;
    }
    template <class T>
    bool Is() const {
        return value_ != nullptr && type_ == std::type_index(typeid(T));
    }

private:
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};

    std::shared_ptr<void> value_;
    std::type_index type_ = typeid(void);
};

}  // namespace gloam
