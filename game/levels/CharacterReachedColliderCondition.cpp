/*
 * Filters collider events down to one collider and a list of permitted visitors, and reports each
 * match. It keeps no state between events, so a second matching entry reports again.
 */
#include "game/levels/CharacterReachedColliderCondition.h"

#include <algorithm>

#include "engine/assets/Reflection.h"

namespace gloam {

void CharacterReachedColliderCondition::TargetEventTriggered(const EventParam& param) {
    const engine::GameObject* origin = param.EventOrigin().Get();
    const engine::GameObject* entered = param.EventTarget().Get();
    // The origin is tested for null by itself because it would otherwise equal an unset target
    // collider.
    if (origin == nullptr || origin != targetColliderObject.Get() || entered == nullptr) return;
    // The match is by object identity, and an empty list lets nobody through.
    bool allowed = std::any_of(objectsAllowedToInteract.begin(), objectsAllowedToInteract.end(),
                               [&](const auto& object) { return object.Get() == entered; });
    if (allowed) ConditionMet();
}

void CharacterReachedColliderCondition::Reflect(engine::Fields<CharacterReachedColliderCondition>& fields) {
    fields.Base<GameplayCondition>();
    fields.Field("targetColliderObject", &CharacterReachedColliderCondition::targetColliderObject);
    fields.Field("objectsAllowedToInteract", &CharacterReachedColliderCondition::objectsAllowedToInteract);
}

}  // namespace gloam
