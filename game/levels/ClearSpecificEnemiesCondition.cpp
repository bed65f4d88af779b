/*
 * Waits for a chosen group of characters to die. Awake copies the group, and both death events and
 * Check then shrink the same copy, so progress made by either one counts for the other.
 */
#include "game/levels/ClearSpecificEnemiesCondition.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void ClearSpecificEnemiesCondition::Awake() { _remainingCharacters = charactersToClear; }

void ClearSpecificEnemiesCondition::TargetEventTriggered(const EventParam& param) {
    if (TakeOut(_remainingCharacters, param.EventOrigin().Get()) && _remainingCharacters.empty()) ConditionMet();
}

void ClearSpecificEnemiesCondition::Check() {
    // Has to precede the IsDead pass, which uses each entry without a null test.
    std::erase_if(_remainingCharacters, [](const auto& object) { return !object; });
    std::erase_if(_remainingCharacters, [](const auto& object) {
        auto* character = object->template GetComponent<Character>();
        return character != nullptr && character->IsDead();
    });
    // An empty group is met at the first Check, whereas an event reports only after removing an
    // entry.
    if (_remainingCharacters.empty()) ConditionMet();
}

void ClearSpecificEnemiesCondition::Reflect(engine::Fields<ClearSpecificEnemiesCondition>& fields) {
    fields.Base<GameplayCondition>();
    fields.Field("charactersToClear", &ClearSpecificEnemiesCondition::charactersToClear);
}

}  // namespace gloam
