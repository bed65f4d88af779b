/*
 * Turns the enemy into an obstacle and ends its walking animation whenever a standing state is
 * entered.
 */
#include "game/enemies/NonMoveState.h"

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

NonMoveState::NonMoveState(EnemyCharacter& enemy) : Enemy(enemy), EnemyTransform(enemy.transform()) {}

engine::Animator* NonMoveState::Anim() const { return Enemy.animator.Get(); }

void NonMoveState::OnEnter() {
    Enemy.MakeObstacle(true, false);
    if (engine::Animator* animator = Anim()) {
        // A leftover Move trigger could otherwise restart the walk.
        animator->ResetTrigger(Move);
        animator->SetTrigger(EndMovement);
    }
}

}  // namespace gloam
