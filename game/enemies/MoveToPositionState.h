#pragma once

#include "game/enemies/MoveState.h"

namespace gloam {

// Walks to a fixed point, optionally invulnerable on the way.
class MoveToPositionState final : public MoveState {
public:
    MoveToPositionState(EnemyCharacter& enemy, engine::Vector3 destination, bool invulnerable)
        : MoveState(enemy), _destination(destination), _invulnerable(invulnerable) {}

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

private:
    engine::Vector3 _destination;
    bool _invulnerable;
};

}  // namespace gloam
