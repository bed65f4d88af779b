#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Mesh.h"
#include "engine/routines/Routine.h"
#include "game/effects/CustomVFX.h"
#include "game/effects/RandomizeVisualGameObject.h"

namespace gloam {

// The stone head's dodge: ghosts of its head burst out, the side ones tilting to alternating sides. The
// ghosts are drawn as whichever head the randomiser picked.
class StoneHeadEvasionVFX final : public CustomVFX {
public:
    engine::Ref<engine::ParticleSystem> mainGhost;
    std::vector<engine::Ref<engine::ParticleSystem>> sideGhosts;
    engine::AnimationCurve ghostRotationEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Degrees.
    engine::Vector2 ghostRotationRange{15.0f, 25.0f};
    engine::Ref<RandomizeVisualGameObject> headRandomizer;

    void Play() override;

    void Start() override;

    static void Reflect(engine::Fields<StoneHeadEvasionVFX>& fields);

private:
    engine::Routine TakeChosenHead();
    void DrawGhostsAs(const std::shared_ptr<engine::Mesh>& head);
};

}  // namespace gloam
