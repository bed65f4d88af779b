/*
 * Chooses spots among a skinned mesh's vertices and keeps them on the moving skin. The choice uses
 * the mesh's unposed vertices; afterwards each spot's vertex index is what ties it to the skin.
 */
#include "game/effects/SkinnedMeshVertexSpots.h"

#include "engine/assets/Reflection.h"

namespace gloam {

std::vector<std::shared_ptr<MeshSpot>> SkinnedMeshVertexSpots::CalculateVertexSpots() {
    const engine::SkinnedMeshRenderer* renderer = skin.Get();
    if (renderer == nullptr || renderer->sharedMesh == nullptr) return {};
    const std::vector<engine::Vector3>& vertices = renderer->sharedMesh->vertices();
    std::vector<MeshSpot> candidates;
    // The index stored is the vertex's place in the mesh, which the late update needs to find the
    // same vertex again.
    for (std::size_t i = 0; i < vertices.size(); ++i) candidates.push_back(MeshSpot{static_cast<int>(i), vertices[i], false});
    return SpreadSpots(std::move(candidates));
}

void SkinnedMeshVertexSpots::BatchLateUpdate() {
    const engine::SkinnedMeshRenderer* renderer = skin.Get();
    if (renderer == nullptr || renderer->sharedMesh == nullptr) return;
    const auto vertexCount = static_cast<int>(renderer->sharedMesh->vertices().size());
    // The matrices are fetched once and shared by all spots of this frame.
    const std::vector<engine::Matrix4x4> matrices = renderer->SkinMatrices();
    for (const std::shared_ptr<MeshSpot>& spot : spots) {
        // Stored spots may not fit the current mesh; one with an index out of range keeps its last
        // point.
        if (spot->index < 0 || spot->index >= vertexCount) continue;
        spot->point = renderer->SkinnedVertex(spot->index, matrices);
    }
}

void SkinnedMeshVertexSpots::Reflect(engine::Fields<SkinnedMeshVertexSpots>& fields) {
    fields.Base<VertexSpots>();
    fields.Field("skin", &SkinnedMeshVertexSpots::skin);
}

}  // namespace gloam
