#pragma once

#include <vector>

#include "game/enemies/RatCharacter.h"

namespace gloam {

class IState;

// A rat that patrols (or idles) and fights from where it is: it swings at a hero in reach, lobs a shot at a
// hero in sight within range, pauses after each attack and flinches at every hit that asks for it. It never
// chases. A spawner may hand it its route.
class FishRatCharacter final : public RatCharacter {
public:
    std::vector<engine::Ref<engine::Transform>> patrolingPositions;
    float waitAfterThrow = 1.0f;
    float waitAfterMelee = 1.0f;
    float waitOnPatrolPoint = 1.0f;
    bool idleInsteadOfPatrol = false;

    float MeleeAttackRange() const { return _meleeAttackRange; }
    float RangedAttackRange() const { return _rangedAttackRange; }
    void AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>& objects) override;

    static void Reflect(engine::Fields<FishRatCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    float _meleeAttackRange = 0.0f;
    float _rangedAttackRange = 0.0f;
    IState* _patrolOrIdle = nullptr;
};

}  // namespace gloam
