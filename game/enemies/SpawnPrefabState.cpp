/*
 * Does all its work on entry: it copies the template, announces the copy with the enemy as source,
 * then reports done.
 */
#include "game/enemies/SpawnPrefabState.h"

#include "engine/assets/Instantiate.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void SpawnPrefabState::OnEnter() {
    NonMoveState::OnEnter();
    engine::GameObject* prefab = _prefab.Get();
    engine::Transform* at = _generator ? _generator() : nullptr;
    // Without a template or a transform nothing is raised and SpawnDone stays false.
    if (prefab == nullptr || at == nullptr) return;
    engine::GameObject& copy = engine::Instantiate(*prefab, at->position(), at->rotation());
    EventManager::TriggerEvent(EventManager::EnemySpawned, EventParam(&Enemy.gameObject(), &copy));
    _spawnDone = true;
}

}  // namespace gloam
