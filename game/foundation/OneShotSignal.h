#pragma once

#include <optional>
#include <tuple>

#include "game/foundation/HandlerList.h"

namespace gloam {

// Fires its callbacks once. A callback subscribed after that runs at once (with the kept value, for the
// form that carries one: OneShotSignal<T>) and is not stored; so does one subscribed during the firing. A
// callback that throws stops the firing, and the signal stays unfired.
template <class... T>
class OneShotSignal {
public:
    static_assert(sizeof...(T) <= 1, "a signal carries at most one value");
    using Callback = Handler<const T&...>;

    // A callback subscribed while the signal fires runs at once with the value, like one subscribed after.
    void Subscribe(Callback callback) {
        if (!callback) return;
        if (isFired_ || firing_) {
            std::apply(callback, *fired_);
            return;
        }
        callbacks_.Add(std::move(callback));
    }

    void Unsubscribe(const Callback& callback) {
        if (callback) callbacks_.Remove(callback);
    }

    void Trigger(T... value) {
        if (isFired_ || firing_) return;
        fired_.emplace(std::move(value)...);
        firing_ = true;
        try {
            std::apply([this](const T&... args) { callbacks_.Invoke(args...); }, *fired_);
        } catch (...) {
            firing_ = false;
            fired_.reset();
            throw;
        }
        firing_ = false;
        isFired_ = true;
    }

    bool isFired() const { return isFired_; }

    // The value given to the first trigger; none before it.
    auto t() const
        requires(sizeof...(T) == 1)
    {
        return isFired_ ? &std::get<0>(*fired_) : nullptr;
    }

private:
    std::optional<std::tuple<T...>> fired_;
    HandlerList<const T&...> callbacks_;
    bool isFired_ = false;
    bool firing_ = false;
};

}  // namespace gloam
