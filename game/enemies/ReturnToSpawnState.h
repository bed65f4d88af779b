#pragma once

#include "game/enemies/MoveState.h"

namespace gloam {

// Walks back to where the enemy was created.
class ReturnToSpawnState final : public MoveState {
public:
    ReturnToSpawnState(EnemyCharacter& enemy, engine::Vector3 spawn, float minimalDistanceForActivate)
        : MoveState(enemy), _spawn(spawn), _minimalDistanceForActivate(minimalDistanceForActivate) {}

    void OnEnter() override;
    void Tick() override;
    // Whether the enemy is far enough from home for the walk to be worth it.
    bool IsAvailable() const;

private:
    engine::Vector3 _spawn;
    float _minimalDistanceForActivate;
};

}  // namespace gloam
