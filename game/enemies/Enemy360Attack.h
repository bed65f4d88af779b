#pragma once

#include "game/combat/SimpleAttackDamageStat.h"
#include "game/enemies/EnemySpecial.h"

namespace gloam {

// The blast all around the enemy: it arms the blast it carries, which deals the damage, with a fresh roll
// of its damage for every hit. It goes off for a dead enemy too.
class Enemy360Attack final : public EnemySpecial {
public:
    // The object of the blast (an IParticleCallback); none leaves the attack without effect.
    engine::Ref<engine::GameObject> particleComponent;
    float particleDestroyDelay = 0.2f;
    SimpleAttackDamageStat damageStat;
    float pushbackForce = 0.0f;
    float pushbackTime = 0.0f;
    float armorPiercing = 1.0f;

    // The target is not used.
    void PerformSpecial(engine::Ref<engine::GameObject> target) override;

    static void Reflect(engine::Fields<Enemy360Attack>& fields);
};

}  // namespace gloam
