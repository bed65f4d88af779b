#pragma once

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/RangedVolleyAttack.h"

namespace gloam {

class Bullet;

// Straight shots: bullets from the enemy's fire position, along its forward or at a target.
class EnemyRangedAttack : public RangedVolleyAttack<EnemyAttack> {
public:
    using Attack::PerformAttack;
    void PerformAttack() override;
    void PerformAttack(engine::Ref<engine::GameObject> target) override;
    // A boss wave's fan of bullets around the enemy's forward.
    void PerformAttack(const WaveAttackSingleAttackData& attack) override;
    float GetMaxRange() const { return maxRange; }

    static void Reflect(engine::Fields<EnemyRangedAttack>& fields);

protected:
    // The copy's Bullet; throws std::invalid_argument without one.
    static Bullet& BulletOf(engine::GameObject& copy);
    // A copy of the template at the fire position; throws std::invalid_argument without a template.
    engine::GameObject& SpawnProjectile(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 position);
    Bullet& SpawnBullet(engine::Vector3 position) override;
};

}  // namespace gloam
