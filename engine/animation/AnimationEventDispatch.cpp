/*
 * Builds events from a bare name and hands an event to the receivers among an object's components.
 * The result is a sum over those receivers, so zero means that no handler ran.
 */
#include "engine/animation/AnimationEventDispatch.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"

namespace engine {

AnimationEvent NamedEvent(std::string_view functionName) {
    AnimationEvent event;
    event.functionName = std::string(functionName);
    event.functionHash = HashAnimatorName(functionName);
    return event;
}

int DeliverAnimationEvent(GameObject& object, const AnimationEvent& event) {
    int received = 0;
    // By index: a handler may add components; removals wait for the end of the frame.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        auto* receiver = ComponentCast<AnimationEventReceiver>(component);
        // A component destroyed earlier in the frame is still in the list, so it has to be passed
        // over here.
        if (receiver == nullptr || component->isDestroyed()) continue;
        received += receiver->ReceiveAnimationEvent(event);
    }
    return received;
}

}  // namespace engine
