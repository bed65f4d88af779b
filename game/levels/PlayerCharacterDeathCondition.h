/*
 * Narrows the general character death event down to the hero: the name picks the event, and the
 * handler compares its origin with the object remembered in Start.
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

// Met when the hero dies.
class PlayerCharacterDeathCondition final : public GameplayCondition {
public:
    void Start() override;
    void TargetEventTriggered(const EventParam& param) override;
    std::string_view GetTargetEventName() const override { return EventManager::CharacterDeath; }

    static void Reflect(engine::Fields<PlayerCharacterDeathCondition>& fields);

private:
    // Stays empty if no hero exists when Start runs, and then no event can meet the condition.
    engine::Ref<engine::GameObject> _playerCharacter;
};

}  // namespace gloam
