#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;

// Calls reinforcements: the clip's spawn-call event switches the spawner on with the enemy as activator.
class SpawnEnemiesState final : public NonMoveState {
public:
    static constexpr int SpawnCall = engine::Animator::StringToHash("SpawnCall");

    // `spawner` is the object of a spawner (an ISpawnerObject); without one the call activates nothing.
    SpawnEnemiesState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, engine::Ref<engine::GameObject> spawner);

    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;
    bool SpawnDone() const { return _spawnDone; }

private:
    void OnSpawnCall();

    engine::Ref<engine::GameObject> _spawner;
    EnemyAnimationEventDispatcher* _dispatcher;
    bool _spawnDone = false;
};

}  // namespace gloam
