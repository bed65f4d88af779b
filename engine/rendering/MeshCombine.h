#pragma once

#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/rendering/Mesh.h"

namespace engine {

class Transform;

// One mesh to merge, placed by a matrix (a transform's local-to-world, for world space).
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 transform = Matrix4x4::identity();
};

// Replaces `target`'s geometry with every part's, each moved by its matrix, in one sub-mesh: positions and
// normals transformed, texture coordinates kept (zero for a part without them), vertex colours kept when
// any part has them (white for the others). Parts without a mesh are skipped.
void CombineMeshes(Mesh& target, const std::vector<CombineInstance>& parts);

// The matrix from a transform's space into the world.
Matrix4x4 LocalToWorld(const Transform& transform);

}  // namespace engine
