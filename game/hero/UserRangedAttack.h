#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/Projectile.h"
#include "game/foundation/EventParam.h"
#include "game/hero/UserAttack.h"

namespace gloam {

class Bullet;

// The base of the ranged slot's guns. On the clip's fire frame it records the hero's fire point and the
// target, then runs its kind's fire routine: pooled projectiles, each with its own damage roll and the
// weapon's bullet options, whose hits come back to DamageDone.
class UserRangedAttack : public UserAttack {
public:
    engine::Ref<engine::GameObject> gunParticlePrefab;
    // The hero's targeting range; the inherited maxRange is the projectiles' range.
    float MaxRange = 12.0f;
    engine::Vector3 FirePosition;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::GameObject> projectilePrefab;
    bool TrackingActive = false;
    float MaxTrackingAngle = 0.0f;
    float MaxTrackingTimer = 0.0f;
    bool ShrapnelActive = false;
    float ShrapnelMaxTimeOffset = 0.2f;
    bool PiercingActive = false;
    int PierceTargets = 0;
    bool RicochetActive = false;
    float RicochetChance = 0.5f;
    int RicochetCount = 1;
    float RicochectRadius = 10.0f;
    float SpeedMultiplier = 1.0f;

    using Attack::PerformAttack;
    // One shot at the target, or ahead without one.
    void PerformAttack(engine::Ref<engine::GameObject> targetObject) override;
    void PreAttack(AttackTargetingData data) override;
    void PostAttack() override;
    // The clip's OnFire: the shot, then the completion.
    void ConfirmAttack() override;
    virtual void SetupTrackingValues(bool trackingActive, float maxTrackingAngle);

    static int RangedAttackBool();
    static int RangedIdInteger();
    static void Reflect(engine::Fields<UserRangedAttack>& fields);

protected:
    UserRangedAttack() { attackType = AttackType::Ranged; }

    // The kind's fire routine; all its work is done at once.
    virtual void FireProjectile() = 0;

    // The option records of one shot, shared by its projectiles.
    struct ShotOptions {
        std::shared_ptr<Attack::Tracking> tracking;
        std::shared_ptr<Attack::Piercing> piercing;
        std::shared_ptr<Attack::Shrapnel> shrapnel;
        std::shared_ptr<Attack::Ricochet> ricochet;
    };
    // Tracking needs a target unless `trackWithoutTarget`.
    ShotOptions BuildOptions(bool trackWithoutTarget) const;
    // A bullet set up along `direction`, or at the target when `atTarget`, routed to DamageDone.
    void SetupBullet(Bullet& bullet, const ShotOptions& options, engine::Vector3 direction, bool atTarget);
    void RouteHits(Projectile& projectile);
    void SpawnMuzzle() const;
    // Throws std::runtime_error with `message` when the template or the pool cannot give one.
    engine::GameObject& PooledProjectile(const char* message) const;

private:
    void FocusChanged(const EventParam& param);
};

}  // namespace gloam
