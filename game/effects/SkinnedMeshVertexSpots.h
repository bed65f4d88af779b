#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "game/effects/VertexSpots.h"

namespace gloam {

// Spots on vertices of a skinned mesh, moved with the posed skin late in every frame so eyes ride on it.
class SkinnedMeshVertexSpots final : public VertexSpots {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skin;

    std::vector<std::shared_ptr<MeshSpot>> CalculateVertexSpots() override;
    void BatchLateUpdate() override;

    static void Reflect(engine::Fields<SkinnedMeshVertexSpots>& fields);
};

}  // namespace gloam
