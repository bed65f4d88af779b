/*
 * Throws projectiles in an arc at points on the ground, singly or as a wave. The wave overload
 * stores its height and time modifiers, works out a main target and sends each shot through the
 * point overload, which creates the projectile and applies those modifiers. Every shot therefore
 * checks AttackPossible and draws its own offset.
 */
#include "game/enemies/EnemyParabolicAttack.h"

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/WaveAttackSingleAttackData.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void EnemyParabolicAttack::PerformAttack(engine::Vector3 targetPosition) {
    if (!AttackPossible()) return;
    PlayAttackClip();
    engine::GameObject* original = projectilePrefab.Get();
    if (original == nullptr) throw std::invalid_argument(gameObject().name + " has no projectile template");
    engine::Transform* fire = Character->AlternateFirePosition();
    // Without an alternate fire position the shot starts from the attack's own transform.
    const engine::Vector3 from = fire != nullptr ? fire->position() : transform().position();
    engine::GameObject& copy = engine::Instantiate(*original, from, engine::Quaternion::identity());
    auto* projectile = copy.GetComponent<DamageParabolicProjectile>();
    if (projectile == nullptr) throw std::invalid_argument("Missing Damage Projectile script on projectile prefab!");
    auto dmg = std::make_shared<Damage>(enemyDamage.currentValue(), false, AttackType::Special,
                                        engine::Ref<engine::GameObject>(&gameObject()), 0.0f, nullptr, true);
    const float o = maxUnitOffsetPerAxis;
    // Only x and z are scattered: with an offset of 1, a target at x 5 lands between 4 and 6, and
    // its height is unchanged.
    const float x = UtilityFunctions::NextFloat(-o, o);
    const float z = UtilityFunctions::NextFloat(-o, o);
    projectile->SetupUsingPosition(targetPosition + engine::Vector3(x, 0.0f, z), dmg, _maxTimeModifier * maxAirTime,
                                   _maxHeightModifier * maxHeight, 0.0f, 0.0f, 0.0f, nullptr);
}

void EnemyParabolicAttack::PerformAttack(const WaveAttackSingleAttackData& attack) {
    if (!AttackPossible()) return;
    // Set before the first shot, because the point overload multiplies by them: a maxAirTime of 2
    // and a modifier of 1.5 give 3.
    _maxTimeModifier = attack.maxTimeModifier;
    _maxHeightModifier = attack.maxHeightModifier;
    PlayAttackClip();
    const engine::Vector3 here = Character->transform().position();
    const engine::Vector3 mainTarget = MainTarget(attack);
    PerformAttack(mainTarget);
    if (attack.manuallyOverrideSecondaryProjectiles) {
        // Override points come on top of the main shot, so three points make four shots, and
        // numberOfProjectiles is not consulted.
        for (const engine::Vector3& point : attack.overridePositions) PerformAttack(attack.targetPositionIsRelative ? here + point : point);
        return;
    }
    // Counting starts at 1 because the main shot is already thrown; a count of 4 adds three more,
    // while 0 or 1 adds none.
    for (int i = 1; i < attack.numberOfProjectiles; ++i) PerformAttack(mainTarget);
}

engine::Vector3 EnemyParabolicAttack::MainTarget(const WaveAttackSingleAttackData& attack) const {
    if (attack.targetingType != WaveAttackTargetingType::TargetPlayer) {
        return attack.targetPositionIsRelative ? Character->transform().position() + attack.targetPosition : attack.targetPosition;
    }
    engine::Transform* hero = Character->PlayerTransform();
    if (hero == nullptr) return Character->transform().position();
    if (!attack.predictPlayerPosition) return hero->position();
    // Aims ahead along the hero's last measured velocity: at 4 units per second and an air time of
    // 1.5, the aim moves 6 units.
    return hero->position() + Character->PlayerVelocity() * maxAirTime;
}

void EnemyParabolicAttack::PerformAttack(engine::Ref<engine::GameObject>) {
    throw std::logic_error("EnemyParabolicAttack does not shoot at objects, only at points");
}

void EnemyParabolicAttack::Reflect(engine::Fields<EnemyParabolicAttack>& fields) {
    fields.Base<EnemyAlternateAttack>();
    fields.Field("projectilePrefab", &EnemyParabolicAttack::projectilePrefab);
    fields.Field("maxAirTime", &EnemyParabolicAttack::maxAirTime);
    fields.Field("maxHeight", &EnemyParabolicAttack::maxHeight);
    fields.Field("maxUnitOffsetPerAxis", &EnemyParabolicAttack::maxUnitOffsetPerAxis);
}

}  // namespace gloam
