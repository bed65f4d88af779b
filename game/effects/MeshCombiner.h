#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// Merges the static meshes of its object and its children into one mesh on its own filter, before its first
// frame, so a group of props is drawn in one go. The merged vertices are in world space and drawn through the
// combining object's transform, so it belongs on an object at the world's origin. The parts stop being drawn
// but stay where they are, colliders and all: merging changes the picture only.
class MeshCombiner final : public engine::Behaviour {
public:
    void Start() override;

    static void Reflect(engine::Fields<MeshCombiner>& fields);
};

}  // namespace gloam
