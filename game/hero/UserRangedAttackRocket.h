#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

class ParabolicProjectile;

// One lobbed rocket: it lands the focus's distance toward the focus, or the projectiles' range ahead.
class UserRangedAttackRocket : public UserRangedAttack {
public:
    float maxHeight = 4.0f;
    float maxTime = 1.0f;

    static void Reflect(engine::Fields<UserRangedAttackRocket>& fields);

protected:
    void FireProjectile() override;

    // The rocket of a pooled copy; throws for a template without a lobbed projectile.
    static ParabolicProjectile& RocketOf(engine::GameObject& copy);
    // Sets the rocket on the arc of the given height and air time, turned by `angleOffset` degrees, with its
    // own damage roll, routed to DamageDone.
    void Launch(ParabolicProjectile& rocket, const ShotOptions& options, float height, float airTime, float angleOffset);
};

}  // namespace gloam
