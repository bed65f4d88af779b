#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

// Makes one copy of a template at a generated transform on entry and raises EnemySpawned.
class SpawnPrefabState final : public NonMoveState {
public:
    using TransformGenerator = std::function<engine::Transform*()>;

    SpawnPrefabState(EnemyCharacter& enemy, engine::Ref<engine::GameObject> prefab, TransformGenerator generator)
        : NonMoveState(enemy), _generator(std::move(generator)), _prefab(prefab) {}

    void OnEnter() override;
    void Tick() override {}
    void OnExit() override { _spawnDone = false; }
    bool SpawnDone() const { return _spawnDone; }

private:
    TransformGenerator _generator;
    engine::Ref<engine::GameObject> _prefab;
    bool _spawnDone = false;
};

}  // namespace gloam
