/*
 * Looks up the hero once at the start, then meets the condition when the awaited event comes from
 * that same object.
 */
#include "game/levels/PlayerCharacterDeathCondition.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void PlayerCharacterDeathCondition::Start() {
    if (auto* hero = engine::FindObjectOfType<PlayerCharacter>()) _playerCharacter = hero->gameObject();
}

void PlayerCharacterDeathCondition::TargetEventTriggered(const EventParam& param) {
    // Without the first test, an event with no origin would equal an empty hero reference and
    // count as a death.
    if (_playerCharacter && param.EventOrigin().Get() == _playerCharacter.Get()) ConditionMet();
}

void PlayerCharacterDeathCondition::Reflect(engine::Fields<PlayerCharacterDeathCondition>& fields) {
    fields.Base<GameplayCondition>();
}

}  // namespace gloam
