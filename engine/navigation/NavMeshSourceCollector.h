#pragma once

#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

class Scene;

// The geometry of every active object of `scene` on `layerMask`: its solid colliders and its NavMeshGeometry,
// with modifiers applied. Agents, obstacles, character controllers and colliders of a Rigidbody are left out:
// they move, and obstacles carve instead. Throws std::invalid_argument naming the object for a modifier's bad
// area, bad triangles or a shape that is not finite.
std::vector<NavMeshBuildSource> CollectNavMeshSources(const Scene& scene, int layerMask, int defaultArea);

}  // namespace engine
