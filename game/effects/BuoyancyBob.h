#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/BatchUpdateBehavior.h"

namespace gloam {

// A gentle float: the transform rises and sinks and tilts around the pose it had when created, each bob at
// a frequency of its own.
class BuoyancyBob final : public BatchUpdateBehavior {
public:
    // Its own transform when left empty.
    engine::Ref<engine::Transform> selfTransform;
    // Units up and down.
    float positionStrength = 0.1f;
    // Degrees of tilt.
    float rotationStrength = 4.0f;
    // Bob on real time, also while the game is paused.
    bool useUnscaledTime = false;

    float randomFrequency() const { return randomFrequency_; }

    void Awake() override;
    // A decoration in a scene without a batch updater stays still rather than failing its first frame.
    void Start() override;
    void BatchUpdate() override;

    static void Reflect(engine::Fields<BuoyancyBob>& fields);

private:
    engine::Vector3 restPosition_;
    engine::Quaternion restRotation_;
    // Radians per second, in [0.3, 3].
    float randomFrequency_ = 1.0f;
};

}  // namespace gloam
