#pragma once

#include "game/enemies/MoveState.h"

namespace gloam {

// Chases the hero for one leg of `followTime` seconds, re-aiming every frame.
class MoveTowardsState final : public MoveState {
public:
    MoveTowardsState(EnemyCharacter& enemy, float followTime) : MoveState(enemy), _followTimer(followTime) {}

    void OnEnter() override;
    void Tick() override;
    bool MovementDone() override { return _timer >= _followTimer; }

private:
    float _timer = 0.0f;
    float _followTimer;
};

}  // namespace gloam
