#pragma once

#include <optional>

#include "game/enemies/MoveState.h"

namespace gloam {

// Steps toward the hero to a random reachable point within a cone.
class MoveForwardState final : public MoveState {
public:
    MoveForwardState(EnemyCharacter& enemy, float angle, float minDist, float maxDist, int numberOfPoints)
        : MoveState(enemy), _angle(angle), _minDist(minDist), _maxDist(maxDist), _numberOfPoints(numberOfPoints) {}

    void OnEnter() override;

private:
    std::optional<engine::Vector3> FindPoint() const;

    float _angle;
    float _minDist;
    float _maxDist;
    int _numberOfPoints;
};

}  // namespace gloam
