#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/effects/MeshSpot.h"
#include "game/foundation/BatchLateUpdateBehavior.h"

namespace gloam {

// Well-spaced spots on a mesh, computed once from it and kept with the component: no two lie within
// `regionRadius` of each other, in mesh space. The base has no mesh and so no spots. Spots that move do so in
// the batched late step, which runs them before the eyes that joined its list after them.
class VertexSpots : public BatchLateUpdateBehavior {
public:
    engine::Ref<engine::Transform> selfTransform;
    float regionRadius = 0.2f;
    std::vector<std::shared_ptr<MeshSpot>> spots;

    // Points `selfTransform` at the own transform and stores freshly computed spots.
    virtual void Reset();
    virtual std::vector<std::shared_ptr<MeshSpot>> CalculateVertexSpots() { return {}; }

    // Spots that no file stored are computed when the object is made.
    void Awake() override;

    static void Reflect(engine::Fields<VertexSpots>& fields);

protected:
    // Picks candidates at random, each time dropping every candidate within the radius of the one picked.
    std::vector<std::shared_ptr<MeshSpot>> SpreadSpots(std::vector<MeshSpot> candidates);

private:
    // Its own source, seeded from the run's, so decorations never shift the game's random sequence.
    engine::RandomGenerator picks_;
};

}  // namespace gloam
