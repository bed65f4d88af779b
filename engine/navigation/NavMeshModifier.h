#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshAreas.h"

namespace engine {

template <class T>
class Fields;

// Changes how the geometry of its object and of the objects below it is built: left out, or given an area
// of its own (a bridge, a jump). The nearest modifier up the hierarchy decides.
class NavMeshModifier final : public Component {
public:
    bool ignoreFromBuild = false;
    bool overrideArea = false;
    int area = NavMeshAreas::kWalkable;

    static void Reflect(Fields<NavMeshModifier>& fields);
};

}  // namespace engine
