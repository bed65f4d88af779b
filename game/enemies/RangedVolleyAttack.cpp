/*
 * Shared shooting code for enemy and ally attacks. VolleyAt plays the clip and particles and hands
 * a live target to FireAt, while FireAhead shoots along the fire position's forward. Both loops
 * spawn, set up and launch one bullet at a time, leaving the spawning to the derived attack.
 */
#include "game/enemies/RangedVolleyAttack.h"

#include "engine/assets/Reflection.h"
#include "engine/math/Quaternion.h"
#include "game/combat/Bullet.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/NpcCharacter.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

template <class AttackKind>
void RangedVolleyAttack<AttackKind>::SpawnParticles() {
    // The particle prefab is optional.
    if (!rangedAttackParticlePrefab) return;
    UtilityFunctions::SpawnParticles(rangedAttackParticlePrefab.Get(), FireTransform().position(),
                                     engine::Quaternion::identity());
}

template <class AttackKind>
engine::Transform& RangedVolleyAttack<AttackKind>::FireTransform() {
    auto* character = this->Character.Get();
    engine::Transform* fire = character != nullptr ? character->FirePosition() : nullptr;
    return fire != nullptr ? *fire : this->transform();
}

template <class AttackKind>
void RangedVolleyAttack<AttackKind>::FireAhead(const std::shared_ptr<Attack::Tracking>& tracking) {
    engine::Transform& fire = FireTransform();
    // The bullets share one start, direction and tracking object, so a count of 3 gives three
    // bullets with no spread between them. A count of zero or less fires nothing.
    for (int i = 0; i < numberOfPrimaryProjectiles; ++i) {
        Bullet& bullet = SpawnBullet(fire.position());
        bullet.SetupUsingDirection(fire.forward(), this->pushbackForceFactor, this->pushbackTimeFactor,
                                   this->GetDamage(), maxRange, 1.0f, tracking, nullptr, nullptr, nullptr, {}, -1.0f);
        // Launched last, because the bullet has no direction, damage or range before its setup.
        Launch(bullet);
    }
}

template <class AttackKind>
void RangedVolleyAttack<AttackKind>::FireAt(const engine::Transform& target,
                                            const std::shared_ptr<Attack::Tracking>& tracking) {
    engine::Transform& fire = FireTransform();
    for (int i = 0; i < numberOfPrimaryProjectiles; ++i) {
        Bullet& bullet = SpawnBullet(fire.position());
        bullet.SetupUsingTarget(target, this->pushbackForceFactor, this->pushbackTimeFactor, this->GetDamage(),
                                maxRange, 1.0f, tracking, nullptr, nullptr, nullptr, {}, -1.0f);
        Launch(bullet);
    }
}

template <class AttackKind>
std::shared_ptr<Attack::Tracking> RangedVolleyAttack<AttackKind>::TrackingOf(engine::Transform* target) const {
    if (!shouldTrack || target == nullptr) return Attack::Tracking::Off();
    return Attack::Tracking::On(maxTrackingAngle, maxTrackingTime, target);
}

template <class AttackKind>
void RangedVolleyAttack<AttackKind>::VolleyAt(const engine::Ref<engine::GameObject>& target) {
    engine::GameObject* aimed = target.Get();
    if (aimed == nullptr) {
        // Returns straight after, so the clip and particles below are not started on top of
        // PerformAttack.
        this->PerformAttack();
        return;
    }
    this->PlayAttackClip();
    SpawnParticles();
    FireAt(aimed->transform(), TrackingOf(&aimed->transform()));
}

// The member definitions live in this file, so another attack kind needs its own line here and an
// extern one in the header.
template class RangedVolleyAttack<EnemyAttack>;
template class RangedVolleyAttack<NpcAttack>;

}  // namespace gloam
