#pragma once

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyAttack.h"

namespace gloam {

class Bullet;

// Straight shots: bullets from the enemy's fire position, along its forward or at a target.
class EnemyRangedAttack : public EnemyAttack {
public:
    engine::Ref<engine::GameObject> primaryProjectilePrefab;
    int numberOfPrimaryProjectiles = 1;
    float maxRange = 5.0f;
    engine::Ref<engine::GameObject> rangedAttackParticlePrefab;
    bool shouldTrack = false;
    float maxTrackingAngle = 0.0f;
    float maxTrackingTime = 0.0f;

    using Attack::PerformAttack;
    void PerformAttack() override;
    void PerformAttack(engine::Ref<engine::GameObject> target) override;
    // A boss wave's fan of bullets around the enemy's forward.
    void PerformAttack(const WaveAttackSingleAttackData& attack) override;
    float GetMaxRange() const { return maxRange; }
    void SpawnParticles();

    static void Reflect(engine::Fields<EnemyRangedAttack>& fields);

protected:
    engine::Transform& FireTransform();
    // A copy of the template at the fire position; throws std::invalid_argument without a template.
    // The copy's Bullet; throws std::invalid_argument without one.
    static Bullet& BulletOf(engine::GameObject& copy);
    engine::GameObject& SpawnProjectile(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 position);
};

}  // namespace gloam
