/*
 * Turns an attack request into bullets: a shot ahead that tracks the player's transform, a volley
 * at a given target, or a fan worked out here from a wave's attack data. Each path first asks
 * AttackPossible and does nothing when it refuses. The fan takes its bullets from SpawnBullet,
 * which copies the projectile template and then insists on a Bullet component, so a badly set up
 * enemy raises an exception instead of skipping the shot.
 */
#include "game/enemies/EnemyRangedAttack.h"

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/WaveAttackSingleAttackData.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

Bullet& EnemyRangedAttack::BulletOf(engine::GameObject& copy) {
    auto* bullet = copy.GetComponent<Bullet>();
    if (bullet == nullptr) throw std::invalid_argument("Missing Bullet script on projectile prefab " + copy.name);
    return *bullet;
}

engine::GameObject& EnemyRangedAttack::SpawnProjectile(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 position) {
    engine::GameObject* original = prefab.Get();
    if (original == nullptr) throw std::invalid_argument(gameObject().name + " has no projectile template");
    return engine::Instantiate(*original, position, engine::Quaternion::identity());
}

Bullet& EnemyRangedAttack::SpawnBullet(engine::Vector3 position) {
    return BulletOf(SpawnProjectile(primaryProjectilePrefab, position));
}

void EnemyRangedAttack::PerformAttack() {
    if (!AttackPossible()) return;
    PlayAttackClip();
    SpawnParticles();
    FireAhead(TrackingOf(Character->PlayerTransform()));
}

void EnemyRangedAttack::PerformAttack(engine::Ref<engine::GameObject> target) {
    if (!AttackPossible()) return;
    VolleyAt(target);
}

void EnemyRangedAttack::PerformAttack(const WaveAttackSingleAttackData& attack) {
    if (!AttackPossible()) return;
    // Clip and particles run once for the whole fan, before the loop, so they also run when the
    // attack asks for zero projectiles.
    PlayAttackClip();
    SpawnParticles();
    const engine::Vector3 forward = Character->transform().forward();
    const int count = attack.numberOfProjectiles;
    // A single bullet needs the zero case, because 1 / 2 is 0 in integer division and would become
    // the divisor.
    const float step = count > 1 ? attack.projectileSpreadAngle / static_cast<float>(count / 2) : 0.0f;
    const engine::Vector3 from = FireTransform().position();
    for (int i = 1; i <= count; ++i) {
        const float offset = UtilityFunctions::NextFloat(attack.maxProjectileAngleOffset);
        const float sign = i % 2 == 1 ? -1.0f : 1.0f;
        // Five bullets with a spread of 40 give a step of 40 / 2 = 20 and, before the offset, the
        // angles 0, 20, -20, 40, -40. Four bullets give 0, 20, -20, 40, one more on the positive
        // side.
        const float angle = sign * (step * static_cast<float>(i / 2) + offset);
        const engine::Vector3 direction = engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * forward;
        Bullet& bullet = SpawnBullet(from);
        bullet.SetupUsingDirection(direction, pushbackForceFactor, pushbackTimeFactor, GetDamage(), maxRange, 1.0f,
                                   Attack::Tracking::Off(), nullptr, nullptr, nullptr, {}, attack.baseProjectileSpeed);
    }
}

void EnemyRangedAttack::Reflect(engine::Fields<EnemyRangedAttack>& fields) {
    fields.Base<RangedVolleyAttack<EnemyAttack>>();
}

}  // namespace gloam
