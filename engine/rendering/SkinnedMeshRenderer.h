#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace engine {

template <class T>
class Fields;

// Draws its mesh as its bones pose it: each vertex follows the blend of its four bones. Files name the mesh by
// path and the bones by object id, one per bind pose of the mesh. Without a mesh of its own it draws the
// MeshFilter beside it, posed by its own transform.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;

    // Per bone: its local-to-world matrix times the mesh's bind pose; identity for a missing bone or pose.
    std::vector<Matrix4x4> SkinMatrices() const;
    // A vertex of the mesh in world space: the skin matrices of its bones blended by their weights, applied to
    // its bind-pose position. A vertex without weights stays where the renderer's own transform puts it.
    Vector3 SkinnedVertex(int vertex, const std::vector<Matrix4x4>& skin) const;
    // The posed mesh in the renderer's own space, made again only when a bone or the renderer moved.
    std::shared_ptr<const Mesh> BakedMesh() const;

    // Scale per axis then rotation then position: transforms compose without shear.
    static Matrix4x4 LocalToWorld(const Transform& transform);

    static void Reflect(Fields<SkinnedMeshRenderer>& fields);

private:
    std::uint64_t PoseVersion() const;

    mutable std::shared_ptr<Mesh> baked_;
    mutable std::uint64_t bakedPose_ = 0;
    mutable std::uint64_t bakedMesh_ = 0;
};

}  // namespace engine
