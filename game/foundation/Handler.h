#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/HandleTable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace gloam {

// A callback with an identity, so that it can be removed again. A bound method is identified by its
// receiver and method: binding the same method of the same object again gives an equal handler. Any other
// callable is its own identity, shared by copies of the handler (keep the handler to remove it later).
// A bound method of a scene object or component is skipped once that object is destroyed.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Handler> && std::invocable<F&, Args...>)
    Handler(F callable) : callback_(std::move(callable)), token_(NextToken()) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    static Handler Bind(T& receiver, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "unexpected member pointer size");
        Handler handler;
        handler.receiver_ = &receiver;
        handler.methodType_ = &typeid(Method);
        std::memcpy(handler.method_.data(), &method, sizeof(Method));
        if constexpr (std::is_base_of_v<engine::Object, T>) handler.handle_ = receiver.handle();
        handler.bound_ = &CallBound<T, Method>;
        return handler;
    }

    explicit operator bool() const { return bound_ != nullptr || static_cast<bool>(callback_); }
    void operator()(Args... args) const {
        if (bound_ != nullptr) {
            bound_(*this, std::forward<Args>(args)...);
        } else {
            callback_(std::forward<Args>(args)...);
        }
    }

    friend bool operator==(const Handler& a, const Handler& b) {
        if (a.token_ != 0 || b.token_ != 0) return a.token_ == b.token_;
        if (a.receiver_ != b.receiver_ || a.methodType_ == nullptr || b.methodType_ == nullptr) return false;
        return *a.methodType_ == *b.methodType_ && a.method_ == b.method_;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    // A bound method is called straight from the bytes it was bound with: the bus calls it on every raise.
    template <class T, class Method>
    static void CallBound(const Handler& handler, Args... args) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (!engine::HandleTable::IsLive(handler.handle_)) return;
        }
        Method method;
        std::memcpy(&method, handler.method_.data(), sizeof(Method));
        std::invoke(method, static_cast<T*>(const_cast<void*>(handler.receiver_)), std::forward<Args>(args)...);
    }

    static std::uint64_t NextToken() {
        static std::uint64_t next = 1;
        return next++;
    }

    std::function<void(Args...)> callback_;
    void (*bound_)(const Handler&, Args...) = nullptr;
    // The receiver's handle when it is a scene object or component.
    engine::Handle handle_;
    const void* receiver_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    MethodBytes method_{};
    std::uint64_t token_ = 0;
};

}  // namespace gloam
