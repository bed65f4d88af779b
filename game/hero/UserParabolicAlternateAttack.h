#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/hero/UserAlternateAttack.h"

namespace gloam {

// The lobbed shot: a pooled parabolic projectile thrown from the launch point at the focus, or ahead.
class UserParabolicAlternateAttack final : public UserAlternateAttack {
public:
    engine::Ref<engine::Transform> skillShotPosition;
    float maxHeight = 3.5f;
    float airTime = 1.0f;
    engine::Ref<engine::GameObject> projectilePrefab;
    // The last launch.
    engine::Vector3 _releaseVelocity;
    float _releaseGravity = 0.0f;

    using UserAlternateAttack::PerformAttack;
    void PerformAttack() override;

    static void Reflect(engine::Fields<UserParabolicAlternateAttack>& fields);
};

}  // namespace gloam
