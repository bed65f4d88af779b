#pragma once

#include <optional>

#include "game/enemies/MoveState.h"

namespace gloam {

// Sidesteps, left or right of the line to the hero, to a random reachable point.
class MoveLateralState final : public MoveState {
public:
    MoveLateralState(EnemyCharacter& enemy, float minSideDist, float maxSideDist, float maxFwdDist, int numberOfPoints)
        : MoveState(enemy), _minSideDist(minSideDist), _maxSideDist(maxSideDist), _maxFwdDist(maxFwdDist),
          _numberOfPoints(numberOfPoints) {}

    void OnEnter() override;

private:
    std::optional<engine::Vector3> FindPoint() const;

    float _minSideDist;
    float _maxSideDist;
    float _maxFwdDist;
    int _numberOfPoints;
};

}  // namespace gloam
