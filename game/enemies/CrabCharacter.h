#pragma once

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

class MeleeAttackState;
class Shield;
class StunWithShieldBreakState;

// Idles until it sees the hero or is put in combat, chases in legs, swings in reach, flinches when hit and
// walks home when it loses the hero.
class CrabCharacter : public EnemyCharacter {
public:
    float moveTowardsTimer = 3.0f;
    float takeDamageDuration = 0.3f;
    float attackRange = 2.0f;

    float AttackRange() const { return attackRange; }

    static void Reflect(engine::Fields<CrabCharacter>& fields);

protected:
    void SetupStateMachine() override;
    // What the armoured kinds share: their conditions, and their three any-transitions in order.
    bool ShieldDestroyed(const Shield* shield) const;
    bool StunEnded() const;
    bool DamageProcessed() const;
    bool SwingFinished() const;
    bool StayComplete() const;
    void AddArmoredAnyTransitions(const Shield* shield, StunWithShieldBreakState& stun, MeleeAttackState& meleeAttack,
                                  IState& hurt);
};

}  // namespace gloam
