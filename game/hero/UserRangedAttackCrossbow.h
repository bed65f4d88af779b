#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

// Three bolts: the centre one at the target (or ahead), the side ones turned by the offset to either side.
class UserRangedAttackCrossbow final : public UserRangedAttack {
public:
    // Degrees.
    float _boltAngleOffset = 15.0f;

    static void Reflect(engine::Fields<UserRangedAttackCrossbow>& fields);

protected:
    void FireProjectile() override;
};

}  // namespace gloam
