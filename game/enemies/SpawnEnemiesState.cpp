/*
 * Runs a spawn call as an animation-driven step: entry starts the clip and subscribes to its
 * event, the event activates the spawner, and exit unsubscribes. The done flag is set by the event
 * alone, so without a dispatcher it stays false.
 */
#include "game/enemies/SpawnEnemiesState.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/levels/ISpawnerObject.h"

namespace gloam {

SpawnEnemiesState::SpawnEnemiesState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher,
                                     engine::Ref<engine::GameObject> spawner)
    : NonMoveState(enemy), _spawner(spawner), _dispatcher(dispatcher) {}

void SpawnEnemiesState::OnEnter() {
    NonMoveState::OnEnter();
    _spawnDone = false;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(SpawnCall);
    if (_dispatcher != nullptr) _dispatcher->onSpawnCallDelegate.Add(Handler<>::Bind(*this, &SpawnEnemiesState::OnSpawnCall));
}

void SpawnEnemiesState::OnSpawnCall() {
    engine::GameObject* spawnerObject = _spawner.Get();
    // The spawner is looked up at the moment of the call, not on entry.
    if (auto* spawner = spawnerObject != nullptr ? spawnerObject->GetComponent<ISpawnerObject>() : nullptr) {
        spawner->Activate(&Enemy.gameObject());
    }
    // Set even when no spawner was found, so waiting on SpawnDone doesn't hang there.
    _spawnDone = true;
}

void SpawnEnemiesState::OnExit() {
    if (engine::Animator* animator = Anim()) animator->ResetTrigger(SpawnCall);
    if (_dispatcher != nullptr) _dispatcher->onSpawnCallDelegate.Remove(Handler<>::Bind(*this, &SpawnEnemiesState::OnSpawnCall));
}

}  // namespace gloam
