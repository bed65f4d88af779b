#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class EnemyRangedAttack;

// A volley: the clip fires the ranged event once per shot, the last with "no more".
class RangedAttackState final : public NonMoveState {
public:
    static constexpr int RangedAttack = engine::Animator::StringToHash("RangedAttack");

    // Throws std::invalid_argument when the enemy has no EnemyRangedAttack.
    RangedAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher,
                      engine::Ref<engine::GameObject> target = {});

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool AttackFinished() const { return _attackFinished; }

private:
    void OnCast(bool hasMore);
    engine::Vector3 AimPoint() const;

    bool _attackFinished = true;
    EnemyRangedAttack& _rangedAttack;
    engine::Ref<engine::GameObject> _target;
    EnemyAnimationEventDispatcher* _dispatcher;
};

}  // namespace gloam
