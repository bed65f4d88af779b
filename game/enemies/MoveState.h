#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/ai/IState.h"

namespace gloam {

class EnemyCharacter;

// A state in which the enemy walks on the navigation mesh as an agent; it measures how long the enemy has
// been too slow (stuck) and whether it has arrived.
class MoveState : public IState {
public:
    static constexpr int Move = engine::Animator::StringToHash("Move");
    static constexpr int EndMovement = engine::Animator::StringToHash("EndMovement");

    explicit MoveState(EnemyCharacter& enemy);

    void Tick() override;
    void OnEnter() override;
    void OnExit() override;
    virtual bool MovementDone() { return IsStuck() || Arrived(); }

    bool IsStuck() const { return _stuckTimer >= _stuckTimeThreshold; }
    bool Arrived() const;
    // Close to a destination that something else occupies.
    bool DestinationTaken() const;

    engine::Vector3 MoveDestination;

protected:
    // The agent while it is active and enabled; otherwise null.
    engine::NavMeshAgent* ActiveAgent() const;
    // Remembers the destination and hands it to an active agent.
    void GoTo(engine::Vector3 destination);
    engine::Animator* Anim() const;

    EnemyCharacter& Enemy;
    engine::Transform& EnemyTransform;
    float _stuckSpeedThreshold;
    float _stuckTimeThreshold;
    float _stuckTimer = 0.0f;
};

}  // namespace gloam
