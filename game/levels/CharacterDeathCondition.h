#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventManager.h"
#include "game/levels/GameplayCondition.h"

namespace gloam {

// Met when every listed character has died.
class CharacterDeathCondition final : public GameplayCondition {
public:
    std::vector<engine::Ref<engine::GameObject>> targetCharacters;

    // Throws std::invalid_argument without targets; the condition is then unusable.
    void Start() override;
    void TargetEventTriggered(const EventParam& param) override;
    std::string_view GetTargetEventName() const override { return EventManager::CharacterDeath; }

    static void Reflect(engine::Fields<CharacterDeathCondition>& fields);

private:
    std::vector<engine::Ref<engine::GameObject>> _currentList;
};

}  // namespace gloam
