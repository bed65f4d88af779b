#include "game/enemies/NpcRangedAttack.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/enemies/NpcCharacter.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

// A copy made without a pool (a spent bullet only deactivates itself) is gone once any flight is surely over.
constexpr float kUnpooledBulletLifetime = 10.0f;

}  // namespace

engine::Transform& NpcRangedAttack::FireTransform() {
    NpcCharacter* npc = Character.Get();
    engine::Transform* fire = npc != nullptr ? npc->FirePosition() : nullptr;
    return fire != nullptr ? *fire : transform();
}

Bullet& NpcRangedAttack::SpawnBullet(engine::Vector3 position) {
    engine::GameObject* prefab = primaryProjectilePrefab.Get();
    if (prefab == nullptr) throw std::invalid_argument(gameObject().name + " has no projectile template");
    engine::GameObject* copy = &ObjectPooler::PooledOrTemporary(*prefab, kUnpooledBulletLifetime);
    copy->transform().SetPositionAndRotation(position, engine::Quaternion::identity());
    auto* bullet = copy->GetComponent<Bullet>();
    if (bullet == nullptr) throw std::invalid_argument("Missing Bullet script on projectile prefab " + copy->name);
    return *bullet;
}

void NpcRangedAttack::SpawnParticles() {
    if (!rangedAttackParticlePrefab) return;
    UtilityFunctions::SpawnParticles(rangedAttackParticlePrefab.Get(), FireTransform().position(), engine::Quaternion::identity());
}

void NpcRangedAttack::PlayAttackClip() {
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
}

void NpcRangedAttack::PerformAttack() {
    PlayAttackClip();
    SpawnParticles();
    engine::Transform& fire = FireTransform();
    for (int i = 0; i < numberOfPrimaryProjectiles; ++i) {
        Bullet& bullet = SpawnBullet(fire.position());
        bullet.SetupUsingDirection(fire.forward(), pushbackForceFactor, pushbackTimeFactor, GetDamage(), maxRange, 1.0f,
                                   Attack::Tracking::Off(), nullptr, nullptr, nullptr, {}, -1.0f);
        bullet.gameObject().SetActive(true);
    }
}

void NpcRangedAttack::PerformAttack(engine::Ref<engine::GameObject> target) {
    engine::GameObject* aimed = target.Get();
    if (aimed == nullptr) {
        PerformAttack();
        return;
    }
    PlayAttackClip();
    SpawnParticles();
    auto tracking = shouldTrack ? Attack::Tracking::On(maxTrackingAngle, maxTrackingTime, &aimed->transform()) : Attack::Tracking::Off();
    engine::Transform& fire = FireTransform();
    for (int i = 0; i < numberOfPrimaryProjectiles; ++i) {
        Bullet& bullet = SpawnBullet(fire.position());
        bullet.SetupUsingTarget(aimed->transform(), pushbackForceFactor, pushbackTimeFactor, GetDamage(), maxRange, 1.0f, tracking,
                                nullptr, nullptr, nullptr, {}, -1.0f);
        bullet.gameObject().SetActive(true);
    }
}

void NpcRangedAttack::Reflect(engine::Fields<NpcRangedAttack>& fields) {
    fields.Base<NpcAttack>();
    fields.Field("primaryProjectilePrefab", &NpcRangedAttack::primaryProjectilePrefab);
    fields.Field("numberOfPrimaryProjectiles", &NpcRangedAttack::numberOfPrimaryProjectiles);
    fields.Field("maxRange", &NpcRangedAttack::maxRange);
    fields.Field("rangedAttackParticlePrefab", &NpcRangedAttack::rangedAttackParticlePrefab);
    fields.Field("shouldTrack", &NpcRangedAttack::shouldTrack);
    fields.Field("maxTrackingAngle", &NpcRangedAttack::maxTrackingAngle);
    fields.Field("maxTrackingTime", &NpcRangedAttack::maxTrackingTime);
}

}  // namespace gloam
