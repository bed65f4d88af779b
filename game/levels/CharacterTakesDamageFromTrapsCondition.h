/*
 * Declares a condition that has no settings and no memory of its own; each event is judged alone.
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

// Met when the hero takes environment damage (traps and hazards).
class CharacterTakesDamageFromTrapsCondition final : public GameplayCondition {
public:

    void TargetEventTriggered(const EventParam& param) override;
    // The event is not limited to the hero, so the handler has to sort out other victims itself.
    std::string_view GetTargetEventName() const override { return EventManager::OnCharacterTakesDamage; }

    static void Reflect(engine::Fields<CharacterTakesDamageFromTrapsCondition>& fields);

};

}  // namespace gloam
