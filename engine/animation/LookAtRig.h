#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {

class Transform;

// Aims a head at a target late in each frame, after the animators: the head's forward (+Z) turns from its
// pose towards the target by `weight` (0 leaves the pose, 1 looks straight at the target), at most
// `maxAngle` degrees away from the pose. The pose is what the head had before the rig first turned it, or
// what an animation gave it since.
class LookAtRig final : public Behaviour {
public:
    Ref<Transform> head;  // its own transform when empty
    Ref<Transform> target;
    float maxAngle = 180.0f;

    float weight() const { return weight_; }
    // Clamped to [0, 1].
    void SetWeight(float weight);

    void LateUpdate() override;

    static void Reflect(Fields<LookAtRig>& fields);

private:
    float weight_ = 1.0f;
    bool posed_ = false;
    Quaternion pose_;     // the head's local rotation without the rig
    Quaternion written_;  // what the rig wrote last, to tell when something else moved the head
};

}  // namespace engine
