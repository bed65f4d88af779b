#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/NpcAttack.h"

namespace gloam {

// Volleys of bullets from the character's fire position, straight ahead or at a target.
class NpcRangedAttack final : public NpcAttack {
public:
    // Its copies come from the shared pool: a spent bullet only deactivates itself.
    engine::Ref<engine::GameObject> primaryProjectilePrefab;
    int numberOfPrimaryProjectiles = 1;
    float maxRange = 5.0f;
    engine::Ref<engine::GameObject> rangedAttackParticlePrefab;
    bool shouldTrack = false;
    float maxTrackingAngle = 0.0f;
    float maxTrackingTime = 0.0f;

    void PerformAttack() override;
    void PerformAttack(engine::Ref<engine::GameObject> target) override;
    float GetRange() override { return maxRange; }
    void SpawnParticles();

    static void Reflect(engine::Fields<NpcRangedAttack>& fields);

private:
    engine::Transform& FireTransform();
    class Bullet& SpawnBullet(engine::Vector3 position);
    void PlayAttackClip();
};

}  // namespace gloam
