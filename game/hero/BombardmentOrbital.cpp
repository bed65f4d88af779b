/*
 * Bombards enemies near an orbital with lobbed shots. Start launches a routine that scans at a
 * fixed interval; each scan schedules delayed calls for the enemies it finds, and each call fires
 * one shot at the spot where the enemy stood. SpawnProjectile supplies the shot object and FireAt
 * gives it its damage and velocity. The routine and the delayed calls can outlive the orbital, so
 * they hold a Ref and check it before use.
 */
#include "game/hero/BombardmentOrbital.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "game/combat/CombatUtility.h"
#include "game/combat/ParabolicProjectile.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

// A copy made without a pool is gone once any flight is surely over.
constexpr float kUnpooledShotLifetime = 10.0f;

}  // namespace

void BombardmentOrbital::Start() {
    if (engine::GameObject* decal = skillShotDecal.Get()) {
        _skillShotDecalTransform = &decal->transform();
        const engine::Vector3 scale = decal->transform().localScale();
        // The decal is scaled by the diameter: a radius of 3.5 gives 7 on x and y. Its z scale is
        // kept.
        decal->transform().SetLocalScale(engine::Vector3(2.0f * radius, 2.0f * radius, scale.z));
    }
    _shouldScan = true;
    StartRoutine(ScanRoutine(engine::Ref<BombardmentOrbital>(*this)));
}

// Static, with the Ref passed by value, so the coroutine frame owns its copy and does not lean on
// a `this` that may be destroyed during a wait. The loop condition tests the Ref again after each
// wait.
engine::Routine BombardmentOrbital::ScanRoutine(engine::Ref<BombardmentOrbital> self) {
    while (self.Get() != nullptr && self->_shouldScan) {
        self->Scan();
        co_await engine::WaitForSeconds{self->scanningInterval};
    }
}

void BombardmentOrbital::Scan() {
    std::vector<IEnemy*> found = CombatUtility::GetAllUnitsInRadius<IEnemy>(transform().position(), radius, interactableLayers);
    // At most kScanBuffer enemies are shot at per scan; those beyond the first 20 are dropped from
    // this scan.
    if (found.size() > kScanBuffer) found.resize(kScanBuffer);
    for (IEnemy* enemy : found) {
        auto* character = dynamic_cast<Character*>(enemy);
        if (character == nullptr) continue;
        // Captured now and not when the shot fires, so an enemy that keeps moving can leave the
        // spot before the shot lands.
        const engine::Vector3 at = character->transform().position();
        for (int shot = 0; shot < ProjectileCountPerEnemy; ++shot) {
            // The random part is drawn anew for each shot. With the defaults, shot 0 waits 0 to
            // 0.15 seconds and shot 1 waits 0.1 to 0.25, so their order can swap.
            const float delay = engine::Random::Range(0.0f, maxFireTimeDelay) + delayBetweenProjectilesPerEnemy * static_cast<float>(shot);
            // A shot called by an orbital destroyed before it fires is never fired.
            UtilityFunctions::DelayedCall([self = engine::Ref<BombardmentOrbital>(*this), at] {
                BombardmentOrbital* live = self.Get();
                if (live != nullptr && live->gameObject().activeInHierarchy()) live->FireAt(at);
            }, delay);
        }
    }
}

void BombardmentOrbital::FireAt(engine::Vector3 position) {
    const engine::Vector2 offset = engine::Random::insideUnitCircle();
    // The random point lies in a flat circle, its y becoming the world's z. An offset of (0.6,
    // -0.8) with a radius of 2.5 lands 1.5 along x and -2 along z from the target, at the same
    // height.
    const engine::Vector3 landing = position + engine::Vector3(offset.x, 0.0f, offset.y) * maxTargetOffsetRadius;
    const engine::Vector3 start = landing + spawnPositionOffset;
    ParabolicProjectile* shot = SpawnProjectile(start);
    if (shot == nullptr) return;
    PlayerCharacter* hero = owner.Get();
    // Without a hero the shot still flies, but its damage names no source.
    engine::Ref<engine::GameObject> source = hero != nullptr ? &hero->gameObject() : nullptr;
    auto hit = std::make_shared<Damage>(damagePerHit, false, AttackType::Ability, source, armorPiercing,
                                        shouldShake ? shakeCSS : nullptr, true);
    // The launch velocity depends only on spawnPositionOffset and projectileSpeed, not on the
    // landing point. The defaults give (-20, -37.5, -37.5), and a longer offset also makes a
    // faster shot.
    shot->SetupUsingVelocity((landing - start) * projectileSpeed, hit, 0.0f, pushbackForceFactor, pushbackTimeFactor, 0.0f, nullptr,
                             nullptr, nullptr, nullptr, {});
    // Activated last, once the position, damage and velocity are set.
    shot->gameObject().SetActive(true);
}

ParabolicProjectile* BombardmentOrbital::SpawnProjectile(engine::Vector3 position) {
    engine::GameObject* prefab = projectilePrefab.Get();
    if (prefab == nullptr) return nullptr;
    engine::GameObject* copy = &ObjectPooler::PooledOrTemporary(*prefab, kUnpooledShotLifetime);
    copy->transform().SetPositionAndRotation(position, engine::Quaternion::identity());
    auto* shot = copy->GetComponent<ParabolicProjectile>();
    // A missing prefab quietly means no shot, but a prefab of the wrong kind is a setup error and
    // throws.
    if (shot == nullptr) throw std::invalid_argument(copy->DebugName() + " is a bombardment shot without a lobbed projectile");
    return shot;
}

// _shouldScan and the decal's transform are left out, since Start sets them.
void BombardmentOrbital::Reflect(engine::Fields<BombardmentOrbital>& fields) {
    fields.Base<Orbital>();
    fields.Field("skillShotDecal", &BombardmentOrbital::skillShotDecal);
    fields.Field("scanningInterval", &BombardmentOrbital::scanningInterval);
    fields.Field("radius", &BombardmentOrbital::radius);
    fields.Field("projectilePrefab", &BombardmentOrbital::projectilePrefab);
    fields.Field("maxFireTimeDelay", &BombardmentOrbital::maxFireTimeDelay);
    fields.Field("delayBetweenProjectilesPerEnemy", &BombardmentOrbital::delayBetweenProjectilesPerEnemy);
    fields.Field("maxTargetOffsetRadius", &BombardmentOrbital::maxTargetOffsetRadius);
    fields.Field("spawnPositionOffset", &BombardmentOrbital::spawnPositionOffset);
    fields.Field("projectileSpeed", &BombardmentOrbital::projectileSpeed);
    fields.Field("shouldShake", &BombardmentOrbital::shouldShake);
    fields.Field("shakeCSS", &BombardmentOrbital::shakeCSS);
    fields.Field("pushbackForceFactor", &BombardmentOrbital::pushbackForceFactor);
    fields.Field("pushbackTimeFactor", &BombardmentOrbital::pushbackTimeFactor);
    fields.Field("ProjectileCountPerEnemy", &BombardmentOrbital::ProjectileCountPerEnemy);
}

}  // namespace gloam
