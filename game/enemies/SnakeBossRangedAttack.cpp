/*
 * Fires the inherited volley first, then adds a set number of straight bullets from the same fire
 * point. Both parts take their damage and range from this attack, so tuning it changes them
 * together.
 */
#include "game/enemies/SnakeBossRangedAttack.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void SnakeBossRangedAttack::PerformAttack() {
    EnemyRangedAttack::PerformAttack();
    // Tested after the inherited call, so it holds back the secondary bullets only.
    if (!AttackPossible()) return;
    engine::Transform& fire = FireTransform();
    const engine::Vector3 forward = Character->transform().forward();
    // A count of 0 or less adds no bullets.
    for (int i = 0; i < numberOfSecondaryProjectiles; ++i) {
        Bullet& bullet = BulletOf(SpawnProjectile(secondaryProjectilePrefab, fire.position()));
        bullet.SetupUsingDirection(forward, pushbackForceFactor, pushbackTimeFactor, GetDamage(), maxRange, 1.0f,
                                   Attack::Tracking::Off(), nullptr, nullptr, nullptr, {}, -1.0f);
    }
}

void SnakeBossRangedAttack::Reflect(engine::Fields<SnakeBossRangedAttack>& fields) {
    fields.Base<EnemyRangedAttack>();
    fields.Field("secondaryProjectilePrefab", &SnakeBossRangedAttack::secondaryProjectilePrefab);
    fields.Field("numberOfSecondaryProjectiles", &SnakeBossRangedAttack::numberOfSecondaryProjectiles);
}

}  // namespace gloam
