#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// A fish in water that leaps at regular intervals, spitting a lobbed shot during a leap when it sees the hero
// within range. Hits never break its rhythm.
class SpittingFishCharacter final : public EnemyCharacter {
public:
    float timeBetweenJumps = 1.5f;

    float RangedAttackRange() const { return _rangedAttackRange; }

    static void Reflect(engine::Fields<SpittingFishCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    float _rangedAttackRange = 0.0f;
};

}  // namespace gloam
