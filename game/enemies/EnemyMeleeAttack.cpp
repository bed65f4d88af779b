/*
 * Finds colliders in front of the enemy and damages the hero among them. PerformAttack plays the
 * clip and calls the virtual CheckMeleeHit, which fills the shared hits_ buffer and hitCount_;
 * HitAllHeroes then walks that buffer through HitHero to Strike. A subclass can change the shape
 * of the query and keep the rest.
 */
#include "game/enemies/EnemyMeleeAttack.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void EnemyMeleeAttack::PerformAttack() {
    if (!AttackPossible()) return;
    PlayAttackClip();
    CheckMeleeHit(GetDamage());
}

void EnemyMeleeAttack::CheckMeleeHit(const std::shared_ptr<Damage>& dmg) {
    EnemyCharacter& enemy = *Character;
    const engine::Vector3 centre = enemy.BodyCentre();
    const engine::Transform& body = enemy.transform();
    // Moved forward by half the range, the box starts at the body centre: with a range of 2 its
    // middle lies 1 unit ahead and it ends 2 units ahead.
    const engine::Vector3 boxCentre = centre + body.forward() * (meleeRange * 0.5f);
    const engine::Vector3 halfExtents(meleeWidth * 0.5f, enemy.AgentHeight() * 0.5f, meleeRange * 0.5f);
    // The buffer holds at most kMaxHits colliders. Slots past hitCount_ may still hold earlier
    // results, so readers must stop at the count.
    hitCount_ = static_cast<std::size_t>(
        engine::Physics::OverlapBoxNonAlloc(boxCentre, halfExtents, hits_, body.rotation(), meleeMask));
    HitAllHeroes(centre, dmg);
}

void EnemyMeleeAttack::HitAllHeroes(engine::Vector3 from, const std::shared_ptr<Damage>& dmg) {
    for (std::size_t i = 0; i < hitCount_; ++i) {
        engine::Collider* collider = hits_[i].Get();
        if (collider != nullptr && collider->gameObject().CompareTag("Player")) HitHero(*collider, from, dmg);
    }
}

void EnemyMeleeAttack::HitHero(engine::Collider& collider, engine::Vector3 from, const std::shared_ptr<Damage>& dmg) {
    auto* hero = collider.gameObject().GetComponent<PlayerCharacter>();
    // Evasion is asked per collider, before any damage or particles.
    if (hero == nullptr || hero->DidEvade()) return;
    Strike(*hero, from, dmg);
}

void EnemyMeleeAttack::Strike(PlayerCharacter& hero, engine::Vector3 from, const std::shared_ptr<Damage>& dmg) {
    const engine::Vector3 heroCentre = hero.transform().position() + engine::Vector3::up() * (hero.AgentHeight() * 0.5f);
    const engine::Vector3 direction = (heroCentre - from).normalized();
    hero.TakeDamage(dmg, PushbackData(direction, GetPushbackForceFactor(), GetPushbackTimeFactor()), 0.0f);
    if (meleeParticlesPrefab) {
        UtilityFunctions::SpawnParticles(meleeParticlesPrefab.Get(), heroCentre, engine::Quaternion::LookRotation(direction));
    }
}

void EnemyMeleeAttack::Reflect(engine::Fields<EnemyMeleeAttack>& fields) {
    fields.Base<EnemyAttack>();
    fields.Field("meleeRange", &EnemyMeleeAttack::meleeRange);
    fields.Field("meleeParticlesPrefab", &EnemyMeleeAttack::meleeParticlesPrefab);
    fields.Field("meleeWidth", &EnemyMeleeAttack::meleeWidth);
    fields.Field("meleeMask", &EnemyMeleeAttack::meleeMask);
}

}  // namespace gloam
