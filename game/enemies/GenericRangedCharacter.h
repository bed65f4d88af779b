#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

class EnemyRangedAttack;

// The configurable shooter: it fires volleys at the hero and repositions between them by drawn choices. An
// aggressive one steps forward and searches for a view when it loses the hero; a passive one sidesteps, may
// stand and wait, and walks home when it loses the hero.
class GenericRangedCharacter final : public EnemyCharacter {
public:
    float stayTime = 2.0f;
    float takeDamageTime = 0.5f;
    float moveToSeeAngle = 50.0f;
    float moveToSeeMinDistance = 2.0f;
    float moveToSeeMaxDistance = 5.0f;
    float moveLateralMaxForward = 1.0f;
    float moveLateralMinSideways = 2.0f;
    float moveLateralMaxSideways = 5.0f;
    float moveForwardAngle = 20.0f;
    float moveForwardMinDistance = 3.0f;
    float moveForwardMaxDistance = 5.0f;
    int numberOfPointsGenerated = 100;
    int moveToSeeVsStayProbability = 50;
    int attackVsMoveLateralProbability = 50;
    int attackVsMoveForwardProbability = 50;
    float postAttackWaitTime = 0.0f;

    float AttackRange() const;

    static void Reflect(engine::Fields<GenericRangedCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    EnemyRangedAttack* _attack = nullptr;
};

}  // namespace gloam
