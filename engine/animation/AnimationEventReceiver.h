#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

namespace detail {

// What a handler's parameter reads from the event.
template <class T>
struct AnimationEventArgument;
template <>
struct AnimationEventArgument<int> {
    static int From(const AnimationEvent& event) { return event.intParameter; }
};
template <>
struct AnimationEventArgument<bool> {  // clips pass flags as integers
    static bool From(const AnimationEvent& event) { return event.intParameter != 0; }
};
template <>
struct AnimationEventArgument<float> {
    static float From(const AnimationEvent& event) { return event.floatParameter; }
};
template <>
struct AnimationEventArgument<std::string> {
    static const std::string& From(const AnimationEvent& event) { return event.stringParameter; }
};
template <>
struct AnimationEventArgument<std::string_view> {
    static std::string_view From(const AnimationEvent& event) { return event.stringParameter; }
};
template <>
struct AnimationEventArgument<AnimationEvent> {
    static const AnimationEvent& From(const AnimationEvent& event) { return event; }
};

template <class F>
struct HandlerSignature : HandlerSignature<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct HandlerSignature<R (C::*)(A...) const> {
    using Arguments = std::tuple<A...>;
};
template <class C, class R, class... A>
struct HandlerSignature<R (C::*)(A...)> {
    using Arguments = std::tuple<A...>;
};
template <class R, class... A>
struct HandlerSignature<R (*)(A...)> {
    using Arguments = std::tuple<A...>;
};

}  // namespace detail

// Mixed into a component to receive the animation events of the animator on the same object. Handlers are
// registered by the event's function name and take no argument, or an int, bool (int != 0), float, string
// or the whole AnimationEvent:
//
//     RegisterAnimationEvent("OnFire", &PlayerAnimationEventDispatcher::OnFire);
//     RegisterAnimationEvent("OnMeleeCombo", [this](bool lastHit) { ... });
//
// Handlers are plain methods of the component: they run whether or not the component is enabled.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    template <class F>
    void RegisterAnimationEvent(std::string_view functionName, F handler);
    template <class C, class R, class... A>
    void RegisterAnimationEvent(std::string_view functionName, R (C::*method)(A...));

    // Engine side: runs every handler registered under the event's name, each in the error boundary;
    // returns how many there were.
    int ReceiveAnimationEvent(const AnimationEvent& event);

private:
    using Handler = std::function<void(const AnimationEvent&)>;
    struct Entry {
        int functionHash;
        std::string functionName;
        Handler handler;
    };

    void AddHandler(std::string_view functionName, Handler handler);

    std::vector<Entry> handlers_;
};

template <class F>
void AnimationEventReceiver::RegisterAnimationEvent(std::string_view functionName, F handler) {
    using Arguments = typename detail::HandlerSignature<std::decay_t<F>>::Arguments;
    static_assert(std::tuple_size_v<Arguments> <= 1, "An animation event handler takes at most one argument");
    if constexpr (std::tuple_size_v<Arguments> == 0) {
        AddHandler(functionName, [handler = std::move(handler)](const AnimationEvent&) mutable { handler(); });
    } else {
        using Argument = std::remove_cvref_t<std::tuple_element_t<0, Arguments>>;
        AddHandler(functionName, [handler = std::move(handler)](const AnimationEvent& event) mutable {
            handler(detail::AnimationEventArgument<Argument>::From(event));
        });
    }
}

template <class C, class R, class... A>
void AnimationEventReceiver::RegisterAnimationEvent(std::string_view functionName, R (C::*method)(A...)) {
    static_assert(std::is_base_of_v<AnimationEventReceiver, C>, "The method must belong to the receiving class");
    static_assert(sizeof...(A) <= 1, "An animation event handler takes at most one argument");
    C* self = static_cast<C*>(this);
    RegisterAnimationEvent(functionName,
                           [self, method](A... arguments) { (self->*method)(std::forward<A>(arguments)...); });
}

}  // namespace engine
