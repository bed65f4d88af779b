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
    const auto* self = dynamic_cast<const Object*>(this);
    std::string what = "Animation event '" + event.functionName + "'";
    int received = 0;
    // By index and on a copy: a handler may register more handlers.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].functionHash != event.functionHash || handlers_[i].functionName != event.functionName)
            continue;
        Handler handler = handlers_[i].handler;
        ++received;
        RunGuarded(self, what, [&] { handler(event); });
    }
    return received;
}

}  // namespace engine
