#pragma once

#include <optional>

#include "game/enemies/MoveState.h"

namespace gloam {

// Walks to a reachable point from which the hero can be seen, or the last reachable one tried.
class MoveToSeeState final : public MoveState {
public:
    MoveToSeeState(EnemyCharacter& enemy, float angle, float minDist, float maxDist, int numberOfPoints)
        : MoveState(enemy), _angle(angle), _minDist(minDist), _maxDist(maxDist), _numberOfPoints(numberOfPoints) {}

    void OnEnter() override;
    void Tick() override;

private:
    std::optional<engine::Vector3> FindPoint() const;

    float _angle;
    float _minDist;
    float _maxDist;
    int _numberOfPoints;
};

}  // namespace gloam
