#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace gloam {

// Drops a spawned object onto the ground below it and grows it into view from a flat line.
class SpawnOnGround final : public engine::Behaviour {
public:
    int projectionLayers = 0;
    float scaleUpTime = 0.5f;
    // Growth over 0..1 of scaleUpTime; values above 1 are flattened at the full scale.
    engine::AnimationCurve curve;
    bool randomizeRotation = false;

    void Start() override;

    static void Reflect(engine::Fields<SpawnOnGround>& fields);

private:
    engine::Routine Grow();
};

}  // namespace gloam
