#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A computed path: its corners from start to end. A partial path ends at the reachable point closest to
// the target; an invalid one has no corners.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners();

    // Engine side.
    void Assign(NavMeshPathStatus status, std::vector<Vector3> corners);

private:
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
