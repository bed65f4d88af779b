/*
 * Decides from the whole scene whether the fight is over, by counting live enemies and asking the
 * active spawners for more. A death event is only the prompt for a fresh count; which character
 * died does not matter.
 */
#include "game/levels/ClearAllEnemiesCondition.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"
#include "game/levels/LevelController.h"
#include "game/levels/SpawnController.h"

namespace gloam {
namespace {

// Inactive objects and tagged objects without a Character count as gone, so neither can hold the
// condition back.
int LiveEnemies() {
    int live = 0;
    for (const char* tag : {"Enemy", "Boss"}) {
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            auto* character = object->GetComponent<Character>();
            live += object->activeInHierarchy() && character != nullptr && !character->IsDead() ? 1 : 0;
        }
    }
    return live;
}

// Without a level controller no spawner is known, and live enemies alone decide.
bool SpawnersHaveMore() {
    LevelController* level = LevelController::Instance().Get();
    if (level == nullptr) return false;
    return std::any_of(level->activeSpawnControllers.begin(), level->activeSpawnControllers.end(),
                       [](const auto& spawner) { return spawner && spawner->HasMore(); });
}

}  // namespace

void ClearAllEnemiesCondition::TargetEventTriggered(const EventParam&) { Check(); }

void ClearAllEnemiesCondition::Check() {
    // The last death counts only if that character already reads as dead or inactive when its
    // event arrives.
    if (LiveEnemies() == 0 && !SpawnersHaveMore()) ConditionMet();
}

void ClearAllEnemiesCondition::Reflect(engine::Fields<ClearAllEnemiesCondition>& fields) {
    fields.Base<GameplayCondition>();
}

}  // namespace gloam
