#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

// One bullet at the target, or straight ahead without one.
class UserRangedAttackGun final : public UserRangedAttack {
public:
    static void Reflect(engine::Fields<UserRangedAttackGun>& fields);

protected:
    void FireProjectile() override;
};

}  // namespace gloam
