#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/MoveState.h"

namespace gloam {

// Walks to the nearest patrol point, waits there, then visits the points in order, round and round.
class PatrolState final : public MoveState {
public:
    PatrolState(EnemyCharacter& enemy, const std::vector<engine::Ref<engine::Transform>>& positions, float pointTimer);

    // Throws std::invalid_argument with fewer than two points on the mesh.
    void OnEnter() override;
    void Tick() override;
    bool CanTransitionIntoSelf() override { return false; }
    // Points farther than 4 from the mesh are dropped.
    void SetNewPatrolPositions(const std::vector<engine::Ref<engine::Transform>>& positions);

    const std::vector<engine::Vector3>& Positions() const { return _positions; }
    int TargetIndex() const { return _targetIdx; }

private:
    std::vector<engine::Vector3> _positions;
    float _pointTimer;
    int _targetIdx = 0;
    float _timer = 0.0f;
    bool _waiting = false;
};

}  // namespace gloam
