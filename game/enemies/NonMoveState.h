#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/ai/IState.h"

namespace gloam {

class EnemyCharacter;

// A state in which the enemy stands still and is a navigation obstacle.
class NonMoveState : public IState {
public:
    static constexpr int Move = engine::Animator::StringToHash("Move");
    static constexpr int EndMovement = engine::Animator::StringToHash("EndMovement");

    explicit NonMoveState(EnemyCharacter& enemy);

    void OnEnter() override;

protected:
    EnemyCharacter& Enemy;
    // Null without one: every call goes through Anim().
    engine::Animator* Anim() const;
    engine::Transform& EnemyTransform;
};

}  // namespace gloam
