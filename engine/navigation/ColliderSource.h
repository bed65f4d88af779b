#pragma once

#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/physics/WorldShape.h"

namespace engine {

// The build source of a collider's world shape: a box as it is, a sphere or a capsule as a mesh of
// 16 sides and 8 rings that lies inside the round shape.
NavMeshBuildSource ColliderSource(const WorldShape& shape, int area);

}  // namespace engine
