/*
 * Deals repeated area damage while activated. Update counts time and, at each tick, has
 * CheckMeleeHit look for the hero around a point ahead of the boss. The hit multipliers of one
 * check are kept for the next, so staying in reach makes the hits grow.
 */
#include "game/enemies/OctoBossMeleeAttack.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void OctoBossMeleeAttack::SetActivated(bool active) {
    // The timer restarts on a real change only, so repeating the same call does not delay the next
    // hit.
    if (active != _attackActive) _tickTImer = 0.0f;
    _attackActive = active;
}

void OctoBossMeleeAttack::Update() {
    if (!_attackActive) return;
    _tickTImer += engine::Time::deltaTime();
    // Time past the limit is dropped: with a tick time of 0.5 and 0.2 s frames, hits come every
    // 0.6 s.
    if (_tickTImer <= meleeTickTime) return;
    CheckMeleeHit(GetDamage());
    _tickTImer = 0.0f;
}

void OctoBossMeleeAttack::CheckMeleeHit(const std::shared_ptr<Damage>& dmg) {
    EnemyCharacter* enemy = Character.Get();
    if (enemy == nullptr || enemy->IsDead()) return;
    const engine::Vector3 centre = enemy->BodyCentre();
    // The sphere sits half the range ahead: a meleeRange of 4 centres it 2 units in front.
    const engine::Vector3 query = centre + enemy->transform().forward() * (meleeRange * 0.5f);
    hitCount_ = static_cast<std::size_t>(engine::Physics::OverlapSphereNonAlloc(query, meleeRadius, hits_, meleeMask));
    std::map<const engine::GameObject*, float> hitNow;
    for (std::size_t i = 0; i < hitCount_; ++i) {
        engine::Collider* collider = hits_[i].Get();
        if (collider == nullptr || !collider->gameObject().CompareTag("Player")) continue;
        const engine::GameObject* object = &collider->gameObject();
        // An object with several colliders in the sphere is struck once per check.
        if (hitNow.contains(object)) continue;
        auto* hero = collider->gameObject().GetComponent<PlayerCharacter>();
        // An evaded hit is not recorded, so the next one starts again at 1.
        if (hero == nullptr || hero->DidEvade()) continue;
        const auto previous = _attackedEntities.find(object);
        // With an increment of 0.5, successive hits use 1, 1.5 and 2.
        const float multiplier = previous != _attackedEntities.end() ? previous->second + meleeStayMultiplierIncrement : 1.0f;
        hitNow[object] = multiplier;
        dmg->Amount *= multiplier;
        Strike(*hero, centre, dmg);
    }
    // Replacing the map forgets whoever was not hit this time, which ends their growing
    // multiplier.
    _attackedEntities = std::move(hitNow);
}

void OctoBossMeleeAttack::Reflect(engine::Fields<OctoBossMeleeAttack>& fields) {
    fields.Base<EnemyMeleeAttack>();
    fields.Field("meleeRadius", &OctoBossMeleeAttack::meleeRadius);
    fields.Field("meleeTickTime", &OctoBossMeleeAttack::meleeTickTime);
    fields.Field("meleeStayMultiplierIncrement", &OctoBossMeleeAttack::meleeStayMultiplierIncrement);
    fields.Field("bladestormAudioIntroDelay", &OctoBossMeleeAttack::bladestormAudioIntroDelay);
    fields.Field("bladestormAudioOutroDuration", &OctoBossMeleeAttack::bladestormAudioOutroDuration);
    fields.Field("bladestormAudioSource", &OctoBossMeleeAttack::bladestormAudioSource);
}

}  // namespace gloam
