/*
 * Stores handlers by function name and runs those that match an event, in the order of
 * registration. Several handlers may share a name; each one runs and counts.
 */
#include "engine/animation/AnimationEventReceiver.h"

#include <stdexcept>

#include "engine/animation/AnimatorHash.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Object.h"

namespace engine {

void AnimationEventReceiver::AddHandler(std::string_view functionName, Handler handler) {
    if (functionName.empty()) throw std::invalid_argument("An animation event handler needs a function name");
    handlers_.push_back({HashAnimatorName(functionName), std::string(functionName), std::move(handler)});
}

int AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    int received = 0;
    // By index and on a copy: a handler may register more handlers.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        const Entry& entry = handlers_[i];
        // The hash rejects most entries with an integer compare; the name then decides, because
        // two names can share a hash.
        if (entry.functionHash != event.functionHash || entry.functionName != event.functionName) continue;
        Handler handler = entry.handler;
        // Counted before the call, so a handler that fails still counts as a receiver.
        ++received;
        RunGuarded(dynamic_cast<const Object*>(this), "Animation event '" + event.functionName + "'",
                   [&] { handler(event); });
    }
    return received;
}

}  // namespace engine
