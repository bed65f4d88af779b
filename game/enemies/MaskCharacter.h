#pragma once

#include <vector>

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

class PatrolState;

// A patrolling charger: walks its route until it sees the hero near or is put in combat, follows the hero,
// charges when close with a clear line, rests, and goes back to its route when the hero gets away.
class MaskCharacter final : public EnemyCharacter {
public:
    float moveRange = 10.0f;
    float attackRange = 3.0f;
    float goBackRange = 7.0f;
    float moveTowardsTimer = 3.0f;
    float takeDamageDuration = 0.3f;
    std::vector<engine::Ref<engine::Transform>> patrolingPositions;
    float waitOnPatrolPoint = 1.0f;
    float waitAfterAttack = 1.0f;
    float waitBeforeReturnHome = 1.0f;
    float chargeSpeed = 300.0f;
    float chargeAcceleration = 100.0f;
    float chargeUnits = 6.0f;
    bool stopOnPlayerHit = true;

    void AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>& objects) override;

    static void Reflect(engine::Fields<MaskCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    PatrolState* _patrol = nullptr;
};

}  // namespace gloam
