/*
 * Tracks a set of objects in a working list filled at Awake. Events remove one entry at a time,
 * while Check sweeps out all that are already gone or broken.
 */
#include "game/levels/ClearSpecificBreakableObjects.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "game/combat/BreakableObject.h"

namespace gloam {

void ClearSpecificBreakableObjects::Awake() { _remainingBreakableObjects = breakableObjectToClear; }

void ClearSpecificBreakableObjects::TargetEventTriggered(const EventParam& param) {
    if (TakeOut(_remainingBreakableObjects, param.EventOrigin().Get()) && _remainingBreakableObjects.empty()) {
        ConditionMet();
    }
}

void ClearSpecificBreakableObjects::Check() {
    // Objects that no longer exist count as cleared. They must go first, because the next pass
    // dereferences every entry left.
    std::erase_if(_remainingBreakableObjects, [](const auto& object) { return !object; });
    std::erase_if(_remainingBreakableObjects, [](const auto& object) {
        auto* breakable = object->template GetComponent<BreakableObject>();
        // An object without a BreakableObject stays listed until its own event arrives or it is
        // gone.
        return breakable != nullptr && breakable->IsBroken();
    });
    if (_remainingBreakableObjects.empty()) ConditionMet();
}

void ClearSpecificBreakableObjects::Reflect(engine::Fields<ClearSpecificBreakableObjects>& fields) {
    fields.Base<GameplayCondition>();
    fields.Field("breakableObjectToClear", &ClearSpecificBreakableObjects::breakableObjectToClear);
}

}  // namespace gloam
