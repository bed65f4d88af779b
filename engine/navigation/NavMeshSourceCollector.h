#pragma once

#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

class Scene;

// The geometry of every active object of `scene` on `layerMask`, with modifiers applied. Agents and obstacles
// are left out: they move, and obstacles carve instead. Throws std::invalid_argument naming the object for a
// modifier's bad area or bad triangles.
std::vector<NavMeshBuildSource> CollectNavMeshSources(const Scene& scene, int layerMask, int defaultArea);

}  // namespace engine
