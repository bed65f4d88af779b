/*
 * Keeps a path's corners and status in step by changing both in each call.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

void NavMeshPath::ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

void NavMeshPath::Assign(NavMeshPathStatus status, std::vector<Vector3> corners) {
    status_ = status;
    corners_ = std::move(corners);
}

}  // namespace engine
