#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// The tuning the rats share; each kind builds its own machine.
class RatCharacter : public EnemyCharacter {
public:
    float stayTime = 2.0f;
    float moveForwardAngle = 20.0f;
    float moveForwardMinDistance = 3.0f;
    float moveForwardMaxDistance = 5.0f;
    int numberOfPointsGenerated = 100;
    float moveTowardsTimer = 3.0f;
    float takeDamageDuration = 0.5f;
    float attackRange = 2.0f;

    float AttackRange() const { return attackRange; }

    static void Reflect(engine::Fields<RatCharacter>& fields);
};

}  // namespace gloam
