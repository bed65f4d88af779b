/*
 * Runs one scan per entry: OnEnter rearms it, the first Tick gathers the matching enemies and
 * raises the event, and later Ticks return at once. The results stay readable after the state is
 * left, because only the next entry or scan clears them.
 */
#include "game/enemies/CheckForAllyState.h"

#include "engine/core/ObjectQueries.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"

namespace gloam {

CheckForAllyState::CheckForAllyState(EnemyCharacter& enemy, Filter checkCondition, Filter allyCondition)
    : NonMoveState(enemy), _allyCondition(std::move(allyCondition)), _checkCondition(std::move(checkCondition)) {
    // Calling an empty std::function throws, so a missing filter becomes one that accepts everyone
    // and Tick can call both unguarded.
    if (!_allyCondition) _allyCondition = [](EnemyCharacter&) { return true; };
    if (!_checkCondition) _checkCondition = [](EnemyCharacter&) { return true; };
}

void CheckForAllyState::OnEnter() {
    NonMoveState::OnEnter();
    _checkComplete = false;
    _checkResults.clear();
}

void CheckForAllyState::Tick() {
    if (_checkComplete) return;
    _checkResults.clear();
    for (EnemyCharacter* other : engine::FindObjectsOfType<EnemyCharacter>()) {
        if (other == &Enemy || !other->isActiveAndEnabled()) continue;
        if (_allyCondition(*other) && _checkCondition(*other)) _checkResults.emplace_back(other);
    }
    // Set before the event, so a listener called from it already sees a finished scan.
    _checkComplete = true;
    EventManager::TriggerEvent(EventManager::AllyCheckComplete, EventParam(&Enemy.gameObject(), {}));
}

std::vector<EnemyCharacter*> CheckForAllyState::CheckResults(const Filter& filter) const {
    std::vector<EnemyCharacter*> passed;
    for (const engine::Ref<EnemyCharacter>& result : _checkResults) {
        EnemyCharacter* ally = result.Get();
        if (ally != nullptr && (!filter || filter(*ally))) passed.push_back(ally);
    }
    return passed;
}

}  // namespace gloam
