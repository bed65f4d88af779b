#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/rendering/Mesh.h"

namespace engine {

template <class T>
class Fields;

// The mesh a MeshRenderer on the same object draws. Files name it by path ("assets/meshes/Box").
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    static void Reflect(Fields<MeshFilter>& fields);
};

}  // namespace engine
