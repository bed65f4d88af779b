#include "game/levels/PlayerCharacterDeathCondition.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Until the hero has its own class, the hero is the object tagged "Player".
void PlayerCharacterDeathCondition::Start() { _playerCharacter = engine::GameObject::FindWithTag("Player"); }

void PlayerCharacterDeathCondition::TargetEventTriggered(const EventParam& param) {
    if (_playerCharacter && param.EventOrigin().Get() == _playerCharacter.Get()) ConditionMet();
}

void PlayerCharacterDeathCondition::Reflect(engine::Fields<PlayerCharacterDeathCondition>& fields) {
    fields.Base<GameplayCondition>();
}

GLOAM_REGISTER_COMPONENT(PlayerCharacterDeathCondition);

}  // namespace gloam
