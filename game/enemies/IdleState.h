#pragma once

#include "game/enemies/NonMoveState.h"

namespace gloam {

// Stands, optionally turning toward the hero.
class IdleState : public NonMoveState {
public:
    IdleState(EnemyCharacter& enemy, bool alwaysRotateTowardsPlayer)
        : NonMoveState(enemy), _alwaysRotateTowardsPlayer(alwaysRotateTowardsPlayer) {}

    void OnEnter() override;
    void Tick() override;
    void OnExit() override {}

private:
    bool _alwaysRotateTowardsPlayer;
};

// Idles with the "Tired" pose.
class TiredState final : public IdleState {
public:
    static constexpr int Tired = engine::Animator::StringToHash("Tired");

    using IdleState::IdleState;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace gloam
