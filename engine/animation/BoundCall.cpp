/*
 * Delivers a named call from data to its target object through the animation event dispatch, as an
 * event that carries just the name. A list of calls runs in order, and a call that cannot be
 * delivered logs a warning without stopping the rest.
 */
#include "engine/animation/BoundCall.h"

#include <fmt/format.h>

#include "engine/animation/AnimationEventDispatch.h"
#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void BoundCall::Invoke() const {
    GameObject* object = target.Get();
    if (object == nullptr) {
        Log::Warning(fmt::format("Bound call '{}' has no target", functionName));
        return;
    }
    // A positive result means something received the call, so only zero deliveries reach the
    // warning.
    if (DeliverAnimationEvent(*object, NamedEvent(functionName)) > 0) return;
    Log::Warning(fmt::format("Bound call '{}' has no receiver on {}", functionName, object->DebugName()));
}

void InvokeAll(const std::vector<BoundCall>& calls) {
    // On a copy: a call may change the list's owner.
    const std::vector<BoundCall> snapshot = calls;
    for (const BoundCall& call : snapshot) call.Invoke();
}

void BoundCall::Reflect(Fields<BoundCall>& fields) {
    fields.Field("target", &BoundCall::target);
    fields.Field("functionName", &BoundCall::functionName);
}

}  // namespace engine
