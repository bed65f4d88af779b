/*
 * Fires one pooled bullet, which is placed and fully set up before it is activated, and then
 * registered with the hero.
 */
#include "game/hero/UserRangedAttackGun.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserRangedAttackGun::FireProjectile() {
    engine::GameObject& copy = PooledProjectile("Not enough player bullets pooled!");
    auto* bullet = copy.GetComponent<Bullet>();
    if (bullet == nullptr) throw std::invalid_argument(copy.DebugName() + " is a gun's projectile without a Bullet");
    copy.transform().SetPosition(FirePosition);
    // The forward direction is only the fallback; with a target present SetupBullet ignores it.
    SetupBullet(*bullet, BuildOptions(false), transform().forward(), true);
    copy.SetActive(true);
    if (PlayerCharacter* hero = Character()) hero->AddActiveBullet(*bullet);
    SpawnMuzzle();
}

void UserRangedAttackGun::Reflect(engine::Fields<UserRangedAttackGun>& fields) { fields.Base<UserRangedAttack>(); }

}  // namespace gloam
