#pragma once

#include <functional>

#include "game/enemies/NonMoveState.h"

namespace gloam {

// Moves the enemy to a generated transform.
class TeleportState : public NonMoveState {
public:
    using TransformGenerator = std::function<engine::Transform*()>;

    TeleportState(EnemyCharacter& enemy, TransformGenerator newPositionGenerator)
        : NonMoveState(enemy), NewPositionGenerator(std::move(newPositionGenerator)) {}

    void OnEnter() override;
    void Tick() override;
    void OnExit() override {}
    bool TeleportFinished() const { return teleportFinished_; }

    TransformGenerator NewPositionGenerator;
    engine::Transform* NewPosition = nullptr;

protected:
    // Places the enemy on the transform (its own when none) and raises CharacterTeleported.
    void MoveEnemy(engine::Transform* to);
    bool teleportFinished_ = false;
};

}  // namespace gloam
