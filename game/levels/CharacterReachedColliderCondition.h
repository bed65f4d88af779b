/*
 * Declares a condition driven purely by events: it does not override Check, so an object that
 * entered before tracking began is not noticed.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventManager.h"
#include "game/levels/GameplayCondition.h"

namespace gloam {

// Met when one of the allowed objects enters the target collider.
class CharacterReachedColliderCondition final : public GameplayCondition {
public:
    // Compared with the event's origin.
    engine::Ref<engine::GameObject> targetColliderObject;
    // Compared with the event's target; one match is enough.
    std::vector<engine::Ref<engine::GameObject>> objectsAllowedToInteract;

    void TargetEventTriggered(const EventParam& param) override;
    std::string_view GetTargetEventName() const override { return EventManager::LevelEventColliderReached; }

    static void Reflect(engine::Fields<CharacterReachedColliderCondition>& fields);

};

}  // namespace gloam
