/*
 * Holds what the walking states share: handing destinations to the navigation agent, switching
 * between agent and obstacle, and judging when a walk is over. OnEnter prepares the agent, so
 * derived states call it before GoTo. Tick feeds the timer behind IsStuck, so an override that
 * skips it disables that check.
 */
#include "game/enemies/MoveState.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

MoveState::MoveState(EnemyCharacter& enemy)
    : Enemy(enemy),
      EnemyTransform(enemy.transform()),
      _stuckSpeedThreshold(enemy.StuckSpeedThreshold()),
      _stuckTimeThreshold(enemy.StuckTimeThreshold()) {}

engine::Animator* MoveState::Anim() const { return Enemy.animator.Get(); }

engine::NavMeshAgent* MoveState::ActiveAgent() const {
    engine::NavMeshAgent* agent = Enemy.Agent();
    return agent != nullptr && agent->isActiveAndEnabled() ? agent : nullptr;
}

void MoveState::GoTo(engine::Vector3 destination) {
    MoveDestination = destination;
    if (engine::NavMeshAgent* agent = ActiveAgent()) agent->SetDestination(destination);
}

void MoveState::OnEnter() {
    if (engine::Animator* animator = Anim()) {
        animator->ResetTrigger(EndMovement);
        animator->SetTrigger(Move);
    }
    // The obstacle role is given up before the agent is used; OnExit takes it back only after
    // stopping the agent.
    Enemy.MakeObstacle(false, false);
    _stuckTimer = 0.0f;
    if (engine::NavMeshAgent* agent = ActiveAgent(); agent != nullptr && agent->isStopped()) agent->SetIsStopped(false);
}

void MoveState::OnExit() {
    if (engine::NavMeshAgent* agent = ActiveAgent()) {
        agent->SetIsStopped(true);
        agent->ResetPath();
    }
    Enemy.MakeObstacle(true, false);
}

void MoveState::Tick() {
    if (Enemy.GetCurrentMovementSpeed() < _stuckSpeedThreshold) {
        _stuckTimer += engine::Time::deltaTime();
    } else {
        // One frame at or above the threshold restarts the count, so only unbroken slowness counts
        // as stuck.
        _stuckTimer = 0.0f;
    }
}

bool MoveState::DestinationTaken() const {
    engine::NavMeshAgent* agent = ActiveAgent();
    if (agent == nullptr) return false;
    // With a radius of 0.5, an enemy slower than 0.2 counts as arrived within 1.25 of its
    // destination.
    return agent->radius * 2.5f > agent->remainingDistance() && Enemy.GetCurrentMovementSpeed() < 0.2f;
}

bool MoveState::Arrived() const {
    engine::NavMeshAgent* agent = ActiveAgent();
    if (agent == nullptr) return false;
    return agent->remainingDistance() < Enemy.CutoffDistance() || DestinationTaken();
}

}  // namespace gloam
