#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/Projectile.h"
#include "game/combat/PushbackData.h"
#include "game/foundation/HandlerList.h"

namespace gloam {

// A straight shot with a random spread: it may steer toward a target, pierce, ricochet off enemies and
// burst into shrapnel; past its range it slows down until it vanishes.
class Bullet : public Projectile {
public:
    float initialProjectileSpeed = 10.0f;
    float projectileSpeedOffsetMax = 2.0f;
    // The largest sideways spread of the flight direction, on x and on z.
    float projectileOffsetMax = 0.2f;
    // Share of the speed lost in every frame past the limit.
    float slowdownFactor = 0.5f;
    // The bullet vanishes once its speed crosses this share of its starting speed.
    float cutoffFactor = 0.1f;

    // Called with the bullet when it is deactivated.
    HandlerList<Bullet&> OnBulletDisabled;

    // Any option record may be none; an initialSpeedOverride below 0 keeps the default speed.
    void Setup(float pushbackForceFactor, float pushbackTimeFactor, std::shared_ptr<Damage> damage, float attackRange,
               float bulletSpeedMultiplier, std::shared_ptr<Attack::Tracking> tracking,
               std::shared_ptr<Attack::Piercing> piercing, std::shared_ptr<Attack::Shrapnel> shrapnel,
               std::shared_ptr<Attack::Ricochet> ricochet, const ObjectsHit& untouchable, float initialSpeedOverride);
    // Aims at the target.
    void SetupUsingTarget(const engine::Transform& target, float pushbackForceFactor, float pushbackTimeFactor,
                          std::shared_ptr<Damage> damage, float attackRange, float bulletSpeedMultiplier,
                          std::shared_ptr<Attack::Tracking> tracking, std::shared_ptr<Attack::Piercing> piercing,
                          std::shared_ptr<Attack::Shrapnel> shrapnel, std::shared_ptr<Attack::Ricochet> ricochet,
                          const ObjectsHit& untouchable, float initialSpeedOverride);
    // Flies along the direction, then looks for a tracking target.
    void SetupUsingDirection(engine::Vector3 direction, float pushbackForceFactor, float pushbackTimeFactor,
                             std::shared_ptr<Damage> damage, float attackRange, float bulletSpeedMultiplier,
                             std::shared_ptr<Attack::Tracking> tracking, std::shared_ptr<Attack::Piercing> piercing,
                             std::shared_ptr<Attack::Shrapnel> shrapnel, std::shared_ptr<Attack::Ricochet> ricochet,
                             const ObjectsHit& untouchable, float initialSpeedOverride);

    // With the hero's tracking upgrade, the nearest enemy or breakable object within the upgrade's cone
    // and distance becomes the target; without one in reach, tracking stops.
    void SetNewTrackingTarget();
    // Whether the bullet can reach `go` within `time` and nothing on `mask` stands between.
    bool CheckIfWillHit(const engine::GameObject& go, float time, int mask) const;
    // The knockback this bullet's hits apply.
    PushbackData GetPushbackData() const;
    // Vanishes with its particles.
    virtual void ProjectileDie();

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

    float projectileSpeed() const { return _projectileSpeed; }
    float distanceLimit() const { return _distanceLimit; }
    engine::Vector3 shootDirection() const { return _shootDirection; }

    static void Reflect(engine::Fields<Bullet>& fields);

private:
    struct UnitHit {
        bool unit = false;
        bool enemy = false;
        // The contact is to be ignored entirely: the bullet flies on.
        bool passThrough = false;
    };

    UnitHit ApplyHit(engine::GameObject& target);
    void Steer();
    void SlowDown();
    bool TryRichochet(const engine::GameObject& origin);
    // A tracking candidate: an enemy still alive or a breakable object not broken yet.
    static bool IsStillStanding(const engine::GameObject& candidate);
    void BurstShrapnel(engine::GameObject& newSource);
    engine::Vector3 Spread(engine::Vector3 direction) const;

    float _projectileSpeed = 0.0f;
    float _cutoffSpeed = 0.0f;
    float _bulletSpeedMultiplier = 1.0f;
    float _distanceTraveled = 0.0f;
    float _distanceLimit = 0.0f;
    float _originalAttackRange = 0.0f;
    float _trackingTimer = 0.0f;
    engine::Vector3 _shootDirection = engine::Vector3::forward();
    // The characters and breakable objects this bullet has hit (its flight or pierces), each once.
    ObjectsHit _unitsHit;
    // The direction the bullet was last turned to look along.
    engine::Vector3 _facing;
    // Added to a target's position when aiming at it or steering toward it.
    static constexpr engine::Vector3 _verticalOffset{0.0f, 1.0f, 0.0f};
};

}  // namespace gloam
