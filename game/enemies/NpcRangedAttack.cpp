/*
 * Supplies the bullets and the two ways of firing for a player-side character's ranged attack.
 * SpawnBullet takes a copy from the pooler and places it, and Launch activates it. Missing set-up
 * is reported by exceptions.
 */
#include "game/enemies/NpcRangedAttack.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/enemies/NpcCharacter.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

// A copy made without a pool (a spent bullet only deactivates itself) is gone once any flight is surely over.
constexpr float kUnpooledBulletLifetime = 10.0f;

}  // namespace

Bullet& NpcRangedAttack::SpawnBullet(engine::Vector3 position) {
    engine::GameObject* prefab = primaryProjectilePrefab.Get();
    if (prefab == nullptr) throw std::invalid_argument(gameObject().name + " has no projectile template");
    engine::GameObject* copy = &ObjectPooler::PooledOrTemporary(*prefab, kUnpooledBulletLifetime);
    // A pooled copy may still hold the place and rotation of its last flight, so both are
    // overwritten.
    copy->transform().SetPositionAndRotation(position, engine::Quaternion::identity());
    auto* bullet = copy->GetComponent<Bullet>();
    if (bullet == nullptr) throw std::invalid_argument("Missing Bullet script on projectile prefab " + copy->name);
    return *bullet;
}

// SpawnBullet places the copy without activating it, which is left to this step.
void NpcRangedAttack::Launch(Bullet& bullet) { bullet.gameObject().SetActive(true); }

void NpcRangedAttack::PerformAttack() {
    PlayAttackClip();
    SpawnParticles();
    // There is no target to follow on this path, so tracking is off.
    FireAhead(Attack::Tracking::Off());
}

void NpcRangedAttack::PerformAttack(engine::Ref<engine::GameObject> target) { VolleyAt(target); }

void NpcRangedAttack::Reflect(engine::Fields<NpcRangedAttack>& fields) {
    fields.Base<RangedVolleyAttack<NpcAttack>>();
}

}  // namespace gloam
