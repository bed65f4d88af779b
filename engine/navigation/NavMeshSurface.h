#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

template <class T>
class Fields;

// Builds a navigation mesh from the geometry of its scene on `layerMask` when the scene has loaded (or at
// the first navigation call before that). Disabling it removes its mesh.
class NavMeshSurface final : public Behaviour {
public:
    NavMeshBuildSettings settings;
    int layerMask = LayerMask::Everything();
    int defaultArea = NavMeshAreas::kWalkable;

    // Builds now from the scene as it is, replacing the earlier mesh; agents on it find their place again.
    // Throws std::invalid_argument naming the object and field for bad settings or geometry.
    void BuildNavMesh();
    bool hasData() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Fields<NavMeshSurface>& fields);
};

}  // namespace engine
