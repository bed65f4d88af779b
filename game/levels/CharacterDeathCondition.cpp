/*
 * Ticks the listed characters off a working copy as their death events arrive, and reports when
 * the copy runs empty.
 */
#include "game/levels/CharacterDeathCondition.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"

namespace gloam {

void CharacterDeathCondition::Start() {
    if (targetCharacters.empty()) {
        throw std::invalid_argument("No characters specified for character death level end condition!");
    }
    _currentList = targetCharacters;
}

void CharacterDeathCondition::TargetEventTriggered(const EventParam& param) {
    // An unlisted character, or a death after the list has emptied, takes nothing out and so
    // reports nothing.
    if (TakeOut(_currentList, param.EventOrigin().Get()) && _currentList.empty()) ConditionMet();
}

void CharacterDeathCondition::Reflect(engine::Fields<CharacterDeathCondition>& fields) {
    fields.Base<GameplayCondition>();
    fields.Field("targetCharacters", &CharacterDeathCondition::targetCharacters);
}

}  // namespace gloam
