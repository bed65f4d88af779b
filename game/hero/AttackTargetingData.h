#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gloam {

// The target of the attack being started; copied when passed.
struct AttackTargetingData {
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Transform> targetTransform;
    // The attack runs as the replacement of the alternate slot.
    bool isAutoAlternate = false;
};

}  // namespace gloam
