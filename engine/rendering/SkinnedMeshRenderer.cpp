/*
 * Poses a mesh on the CPU. SkinMatrices makes one matrix per bind pose, SkinnedVertex blends them
 * into a world position, and BakedMesh runs that over the vertices and brings the result back into
 * the renderer's space. The baked mesh is cached in mutable fields, keyed by the summed pose
 * versions and the source mesh's version.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include "engine/assets/Reflection.h"

namespace engine {
namespace {

Matrix4x4 Scaled(const Matrix4x4& m, float weight) {
    Matrix4x4 result;
    for (std::size_t i = 0; i < 16; ++i) result.values[i] = m.values[i] * weight;
    return result;
}

void AddTo(Matrix4x4& sum, const Matrix4x4& m) {
    for (std::size_t i = 0; i < 16; ++i) sum.values[i] += m.values[i];
}

}  // namespace

Matrix4x4 SkinnedMeshRenderer::LocalToWorld(const Transform& transform) {
    return Matrix4x4::TRS(transform.position(), transform.rotation(), transform.lossyScale());
}

std::vector<Matrix4x4> SkinnedMeshRenderer::SkinMatrices() const {
    if (sharedMesh == nullptr) return {};
    const std::vector<Matrix4x4>& bindposes = sharedMesh->bindposes();
    std::vector<Matrix4x4> skin(bindposes.size(), Matrix4x4::identity());
    // Stops at the shorter list: with 4 bind poses and 2 bones the last two matrices stay
    // identity.
    for (std::size_t i = 0; i < bindposes.size() && i < bones.size(); ++i) {
        // Read right to left: the bind pose takes a vertex from mesh space to the bone's space,
        // then the bone takes it to the world.
        if (const Transform* bone = bones[i].Get()) skin[i] = LocalToWorld(*bone) * bindposes[i];
    }
    return skin;
}

// Needs a mesh, and weights that are either empty or given for each vertex. The vertex index is
// range-checked by at(), which throws.
Vector3 SkinnedMeshRenderer::SkinnedVertex(int vertex, const std::vector<Matrix4x4>& skin) const {
    const Vector3 bindPosition = sharedMesh->vertices().at(static_cast<std::size_t>(vertex));
    const std::vector<BoneWeight>& weights = sharedMesh->boneWeights();
    if (weights.empty()) return transform().TransformPoint(bindPosition);
    const BoneWeight& w = weights[static_cast<std::size_t>(vertex)];
    Matrix4x4 blend;
    bool weighted = false;
    // The matrices are summed first and the position is transformed once: weights 0.75 and 0.25
    // give 0.75 of one skin matrix plus 0.25 of the other.
    for (auto [index, weight] : w.Influences()) {
        if (weight <= 0.0f || index < 0 || static_cast<std::size_t>(index) >= skin.size()) continue;
        AddTo(blend, Scaled(skin[static_cast<std::size_t>(index)], weight));
        weighted = true;
    }
    if (!weighted) return transform().TransformPoint(bindPosition);
    return blend.MultiplyPoint3x4(bindPosition);
}

// The sum is just a key for BakedMesh to compare; bones that no longer resolve add nothing.
std::uint64_t SkinnedMeshRenderer::PoseVersion() const {
    std::uint64_t version = transform().poseVersion();
    for (const Ref<Transform>& bone : bones) {
        if (const Transform* b = bone.Get()) version += b->poseVersion();
    }
    return version;
}

std::shared_ptr<const Mesh> SkinnedMeshRenderer::BakedMesh() const {
    if (sharedMesh == nullptr) return nullptr;
    // Nothing to pose without weights, so the shared mesh itself is handed out and no copy is
    // made.
    if (sharedMesh->boneWeights().empty()) return sharedMesh;
    const std::uint64_t pose = PoseVersion();
    if (baked_ != nullptr && pose == bakedPose_ && sharedMesh->version() == bakedMesh_) return baked_;
    const std::vector<Matrix4x4> skin = SkinMatrices();
    // SkinnedVertex answers in world space; the inverse takes the renderer's own placement out
    // again.
    const Matrix4x4 toLocal = LocalToWorld(transform()).inverse();
    std::vector<Vector3> vertices(sharedMesh->vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = toLocal.MultiplyPoint3x4(SkinnedVertex(static_cast<int>(i), skin));
    }
    // One Mesh is made and then refilled, so a pointer returned earlier shows the new pose too.
    if (baked_ == nullptr) baked_ = std::make_shared<Mesh>();
    // Normals follow the posed triangles.
    baked_->SetGeometry(std::move(vertices), sharedMesh->triangles(), {}, sharedMesh->uv(), sharedMesh->colors());
    bakedPose_ = pose;
    bakedMesh_ = sharedMesh->version();
    return baked_;
}

void SkinnedMeshRenderer::Reflect(Fields<SkinnedMeshRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Field("mesh", &SkinnedMeshRenderer::sharedMesh);
    fields.Field("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace engine
