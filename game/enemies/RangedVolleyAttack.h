#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/Attack.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/NpcAttack.h"

namespace gloam {

class Bullet;

// Volleys of bullets from the character's fire position, straight ahead or at a target: the shooting of an
// enemy's or an ally's ranged attack, on top of the attack kind it extends. Each kind makes its bullets.
template <class AttackKind>
class RangedVolleyAttack : public AttackKind {
public:
    engine::Ref<engine::GameObject> primaryProjectilePrefab;
    int numberOfPrimaryProjectiles = 1;
    float maxRange = 5.0f;
    engine::Ref<engine::GameObject> rangedAttackParticlePrefab;
    bool shouldTrack = false;
    float maxTrackingAngle = 0.0f;
    float maxTrackingTime = 0.0f;

    void SpawnParticles();

    static void Reflect(engine::Fields<RangedVolleyAttack>& fields) {
        fields.template Base<AttackKind>();
        fields.Field("primaryProjectilePrefab", &RangedVolleyAttack::primaryProjectilePrefab);
        fields.Field("numberOfPrimaryProjectiles", &RangedVolleyAttack::numberOfPrimaryProjectiles);
        fields.Field("maxRange", &RangedVolleyAttack::maxRange);
        fields.Field("rangedAttackParticlePrefab", &RangedVolleyAttack::rangedAttackParticlePrefab);
        fields.Field("shouldTrack", &RangedVolleyAttack::shouldTrack);
        fields.Field("maxTrackingAngle", &RangedVolleyAttack::maxTrackingAngle);
        fields.Field("maxTrackingTime", &RangedVolleyAttack::maxTrackingTime);
    }

protected:
    RangedVolleyAttack() = default;

    // The character's fire position; the attack's own place without one.
    engine::Transform& FireTransform();

    // A bullet of the primary template at `position`, not yet set off.
    virtual Bullet& SpawnBullet(engine::Vector3 position) = 0;
    // Sets a bullet off once it is set up; a copy that is live already needs nothing.
    virtual void Launch(Bullet&) {}

    // Tracks the target when the attack tracks and there is one.
    std::shared_ptr<Attack::Tracking> TrackingOf(engine::Transform* target) const;
    // The attack's clip and particles, then the volley at the target; without a target, PerformAttack().
    void VolleyAt(const engine::Ref<engine::GameObject>& target);
    // The volley along the fire position's forward.
    void FireAhead(const std::shared_ptr<Attack::Tracking>& tracking);
    // The volley aimed at the target.
    void FireAt(const engine::Transform& target, const std::shared_ptr<Attack::Tracking>& tracking);
};

// Made once, in RangedVolleyAttack.cpp, for the two kinds that shoot volleys.
extern template class RangedVolleyAttack<EnemyAttack>;
extern template class RangedVolleyAttack<NpcAttack>;

}  // namespace gloam
