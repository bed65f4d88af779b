#pragma once

#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class EnemyRangedAttack;

// A spinning spray of shots: aims first, then turns at a fixed rate from the first shot on.
class FrenzyAttackState final : public NonMoveState {
public:
    static constexpr int Frenzy = engine::Animator::StringToHash("Frenzy");

    // Without a ranged attack handed in, takes the enemy's; throws std::invalid_argument when there is none.
    FrenzyAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, bool targetPlayer,
                      engine::Vector3 alternateDirection, float rotationSpeed, EnemyRangedAttack* rangedAttack = nullptr);

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool FrenzyAttackDone() const { return _frenzyAttackDone; }
    int AttacksDone() const { return _attacksDone; }

private:
    void OnCast(bool hasMore);

    EnemyAnimationEventDispatcher* _dispatcher;
    bool _frenzyAttackDone = false;
    float _rotationSpeed;
    int _attacksDone = 0;
    bool _targetPlayer;
    engine::Vector3 _alternateDirection;
    EnemyRangedAttack& _rangedAttack;
};

}  // namespace gloam
