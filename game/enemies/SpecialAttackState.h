#pragma once

#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;

// Plays "SpecialAttack" until the clip reports the special has ended; then raises SnakeSpecialAttackDone.
class SpecialAttackState final : public NonMoveState {
public:
    static constexpr int SpecialAttack = engine::Animator::StringToHash("SpecialAttack");

    SpecialAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher)
        : NonMoveState(enemy), _dispatcher(dispatcher) {}

    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;
    bool AttackDone() const { return _attackDone; }

private:
    void OnSpecialAttack(bool active);

    EnemyAnimationEventDispatcher* _dispatcher;
    bool _attackDone = false;
};

}  // namespace gloam
