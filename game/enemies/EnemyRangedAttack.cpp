#include "game/enemies/EnemyRangedAttack.h"

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

Bullet& BulletOf(engine::GameObject& copy) {
    auto* bullet = copy.GetComponent<Bullet>();
    if (bullet == nullptr) throw std::invalid_argument("Missing Bullet script on projectile prefab " + copy.name);
    return *bullet;
}

}  // namespace

engine::Transform& EnemyRangedAttack::FireTransform() {
    EnemyCharacter* enemy = Character.Get();
    engine::Transform* fire = enemy != nullptr ? enemy->FirePosition() : nullptr;
    return fire != nullptr ? *fire : transform();
}

engine::GameObject& EnemyRangedAttack::SpawnProjectile(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 position) {
    engine::GameObject* original = prefab.Get();
    if (original == nullptr) throw std::invalid_argument(gameObject().name + " has no projectile template");
    return engine::Instantiate(*original, position, engine::Quaternion::identity());
}

void EnemyRangedAttack::SpawnParticles() {
    if (!rangedAttackParticlePrefab) return;
    UtilityFunctions::SpawnParticles(rangedAttackParticlePrefab.Get(), FireTransform().position(), engine::Quaternion::identity());
}

void EnemyRangedAttack::PerformAttack() {
    if (!AttackPossible()) return;
    PlayAttackClip();
    SpawnParticles();
    engine::Transform* hero = Character->PlayerTransform();
    auto tracking = shouldTrack && hero != nullptr ? Attack::Tracking::On(maxTrackingAngle, maxTrackingTime, hero)
                                                   : Attack::Tracking::Off();
    engine::Transform& fire = FireTransform();
    for (int i = 0; i < numberOfPrimaryProjectiles; ++i) {
        Bullet& bullet = BulletOf(SpawnProjectile(primaryProjectilePrefab, fire.position()));
        bullet.SetupUsingDirection(fire.forward(), pushbackForceFactor, pushbackTimeFactor, GetDamage(), maxRange, 1.0f,
                                   tracking, nullptr, nullptr, nullptr, {}, -1.0f);
    }
}

void EnemyRangedAttack::PerformAttack(engine::Ref<engine::GameObject> target) {
    if (!AttackPossible()) return;
    engine::GameObject* aimed = target.Get();
    if (aimed == nullptr) {
        PerformAttack();
        return;
    }
    PlayAttackClip();
    SpawnParticles();
    auto tracking = shouldTrack ? Attack::Tracking::On(maxTrackingAngle, maxTrackingTime, &aimed->transform())
                                : Attack::Tracking::Off();
    engine::Transform& fire = FireTransform();
    for (int i = 0; i < numberOfPrimaryProjectiles; ++i) {
        Bullet& bullet = BulletOf(SpawnProjectile(primaryProjectilePrefab, fire.position()));
        bullet.SetupUsingTarget(aimed->transform(), pushbackForceFactor, pushbackTimeFactor, GetDamage(), maxRange, 1.0f,
                                tracking, nullptr, nullptr, nullptr, {}, -1.0f);
    }
}

void EnemyRangedAttack::Reflect(engine::Fields<EnemyRangedAttack>& fields) {
    fields.Base<EnemyAttack>();
    fields.Field("primaryProjectilePrefab", &EnemyRangedAttack::primaryProjectilePrefab);
    fields.Field("numberOfPrimaryProjectiles", &EnemyRangedAttack::numberOfPrimaryProjectiles);
    fields.Field("maxRange", &EnemyRangedAttack::maxRange);
    fields.Field("rangedAttackParticlePrefab", &EnemyRangedAttack::rangedAttackParticlePrefab);
    fields.Field("shouldTrack", &EnemyRangedAttack::shouldTrack);
    fields.Field("maxTrackingAngle", &EnemyRangedAttack::maxTrackingAngle);
    fields.Field("maxTrackingTime", &EnemyRangedAttack::maxTrackingTime);
}

}  // namespace gloam
