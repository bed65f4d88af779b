#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/MoveState.h"

namespace gloam {

// Closes in on an ally until within `maxRange` - 0.5 of it; follows the ally every frame once `waitTime`
// has passed.
class MoveIntoSupportRangeState final : public MoveState {
public:
    MoveIntoSupportRangeState(EnemyCharacter& enemy, float maxRange, float waitTime)
        : MoveState(enemy), _maxRange(maxRange), _waitTime(waitTime) {}

    // Throws std::invalid_argument without a target.
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool MovementDone() override;
    void SetTarget(EnemyCharacter* ally);
    bool HasTarget() const { return static_cast<bool>(_movementTarget); }

private:
    engine::Ref<engine::GameObject> _movementTarget;
    float _maxRange;
    float _waitTime;
    float _currentlyWaitingTimer = 0.0f;
};

}  // namespace gloam
