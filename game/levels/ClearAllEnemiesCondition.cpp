#include "game/levels/ClearAllEnemiesCondition.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {
namespace {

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

}  // namespace

void ClearAllEnemiesCondition::TargetEventTriggered(const EventParam&) { Check(); }

void ClearAllEnemiesCondition::Check() {
    if (LiveEnemies() == 0) ConditionMet();
}

void ClearAllEnemiesCondition::Reflect(engine::Fields<ClearAllEnemiesCondition>& fields) {
    fields.Base<GameplayCondition>();
}

}  // namespace gloam
