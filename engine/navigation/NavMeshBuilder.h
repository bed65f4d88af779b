#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

class NavMeshData;

// Voxelises build sources with Recast into tile-cache layers and builds the mesh from them.
// Null when no source holds a walkable surface. Throws std::invalid_argument for bad settings or sources.
std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildSource>& sources);

}  // namespace engine
