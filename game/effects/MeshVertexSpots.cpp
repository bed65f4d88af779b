/*
 * Turns each triangle of the filter's mesh into a candidate spot at its centre and returns what
 * the inherited SpreadSpots makes of them. A missing filter or mesh gives no spots.
 */
#include "game/effects/MeshVertexSpots.h"

#include "engine/assets/Reflection.h"

namespace gloam {

std::vector<std::shared_ptr<MeshSpot>> MeshVertexSpots::CalculateVertexSpots() {
    const engine::MeshFilter* filter = meshFilter.Get();
    if (filter == nullptr || filter->sharedMesh == nullptr) return {};
    const std::vector<engine::Vector3>& vertices = filter->sharedMesh->vertices();
    const std::vector<int>& triangles = filter->sharedMesh->triangles();
    std::vector<MeshSpot> candidates;
    // Three indices make a triangle; the bound leaves out an incomplete group at the end.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // The mean of the corners: (0,0,0), (3,0,0) and (0,3,0) give (1,1,0).
        const engine::Vector3 centre = (vertices[static_cast<std::size_t>(triangles[i])] +
                                        vertices[static_cast<std::size_t>(triangles[i + 1])] +
                                        vertices[static_cast<std::size_t>(triangles[i + 2])]) /
                                       3.0f;
        candidates.push_back(MeshSpot{-1, centre, false});
    }
    return SpreadSpots(std::move(candidates));
}

void MeshVertexSpots::Reflect(engine::Fields<MeshVertexSpots>& fields) {
    fields.Base<VertexSpots>();
    fields.Field("meshFilter", &MeshVertexSpots::meshFilter);
}

}  // namespace gloam
