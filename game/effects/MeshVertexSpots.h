#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/MeshFilter.h"
#include "game/effects/VertexSpots.h"

namespace gloam {

// Spots at triangle centres of a static mesh, in mesh space.
class MeshVertexSpots final : public VertexSpots {
public:
    engine::Ref<engine::MeshFilter> meshFilter;

    std::vector<std::shared_ptr<MeshSpot>> CalculateVertexSpots() override;

    static void Reflect(engine::Fields<MeshVertexSpots>& fields);
};

}  // namespace gloam
