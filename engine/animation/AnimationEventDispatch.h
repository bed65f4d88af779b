#pragma once

#include <string_view>

#include "engine/animation/AnimationEvent.h"

namespace engine {

class GameObject;

// The event as a call of its function name, with the hash the receivers match on.
AnimationEvent NamedEvent(std::string_view functionName);

// Runs the handlers that the animation event receivers on `object` registered under the event's function
// name; returns how many there were.
int DeliverAnimationEvent(GameObject& object, const AnimationEvent& event);

}  // namespace engine
