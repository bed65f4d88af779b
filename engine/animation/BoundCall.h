#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Fields;
class GameObject;

// A call that data binds to an event: the handlers that the animation event receivers on `target`
// registered under `functionName` (engine/animation/AnimationEventReceiver.h). Regions and buttons list them
// for what should happen when they fire.
struct BoundCall {
    Ref<GameObject> target;
    std::string functionName;

    // Warns when the target is gone or nothing on it receives the call.
    void Invoke() const;

    static void Reflect(Fields<BoundCall>& fields);
};

void InvokeAll(const std::vector<BoundCall>& calls);

}  // namespace engine
