/*
 * Fires the hero's alternate shotgun attack. PerformAttack fixes the muzzle position, settles the
 * stamina cost, and then goes either to Puff, which shows only bubbles, or to Blast, which sets up
 * pooled pellets and sends them off. Hits come back later through the two handlers that Blast
 * binds to a pellet: DamageDone, and InvokeAdditionalEffects, which runs the effects registered by
 * key. Puff, Blast and PelletDirection read _firePosition, so it has to be set before they run.
 */
#include "game/hero/UserShotgunAlternateAttack.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void UserShotgunAlternateAttack::PerformAttack() {
    PlayerCharacter* hero = Character();
    const engine::Transform* fire = hero != nullptr ? hero->FirePosition() : nullptr;
    _firePosition = fire != nullptr ? fire->position() : transform().position();
    // The automatic case is tested first and short-circuits, so SpendStamina is not called for it:
    // it neither pays nor can be refused.
    if (!IsAutoAlternate() && !SpendStamina()) {
        Puff();
        return;
    }
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
    Blast();
}

void UserShotgunAlternateAttack::Puff() {
    PlayerCharacter* hero = Character();
    const engine::Transform* fire = hero != nullptr ? hero->FirePosition() : nullptr;
    const engine::Transform* at = shotgunParticlePosition.Get();
    UtilityFunctions::SpawnParticles(shotgunBubblesParticlePrefab.Get(), at != nullptr ? at->position() : _firePosition,
                                     fire != nullptr ? fire->rotation() : transform().rotation());
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onBubblesSFX, 1.0f);
}

engine::Vector3 UserShotgunAlternateAttack::PelletDirection() {
    const engine::Vector3 forward = transform().forward();
    const std::shared_ptr<TargetingModuleBase::Focus> focus = HeroFocus();
    const engine::GameObject* focusObject = focus != nullptr ? focus->FocusObject() : nullptr;
    if (focusObject == nullptr) return forward;
    // Aims at half the focus height above the target's origin, measured from the muzzle rather
    // than from this object's own position.
    const engine::Vector3 aim =
        focusObject->transform().position() + engine::Vector3(0.0f, focus->FocusHeight() * 0.5f, 0.0f) - _firePosition;
    // Only the heading is compared, so a target higher or lower than the muzzle still gets aim
    // help. With forward (0, 0, 1) and the default 5 degrees, an aim of (0.5, -1, 10) is about 2.9
    // degrees off and is returned, height included; (1, -1, 10) is about 5.7 degrees off and
    // yields plain forward. The aim is returned with its full length, not normalized.
    return engine::Vector3::Angle(Flat(forward), Flat(aim)) < allowedAngleOffset ? aim : forward;
}

void UserShotgunAlternateAttack::Blast() {
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    PlayerCharacter* hero = Character();
    const Projectile::ObjectsHit untouchable = OwnUntouchables();
    // Worked out once before the loop, so the pellets of one blast are all given the same
    // direction.
    const engine::Vector3 direction = PelletDirection();
    for (int i = 0; i < shotGunBulletCount; ++i) {
        // A missing pooler, an unset prefab and a pool with nothing to give all end as null here,
        // and so in the same exception below.
        engine::GameObject* copy = pooler != nullptr && projectilePrefab ? pooler->GetPooledObject(*projectilePrefab) : nullptr;
        if (copy == nullptr) throw std::runtime_error("Not enough shotgun bullets pooled!");
        auto* pellet = copy->GetComponent<Bullet>();
        if (pellet == nullptr) throw std::invalid_argument(copy->DebugName() + " is a shotgun pellet without a Bullet");
        copy->transform().SetPosition(_firePosition);
        pellet->SetupUsingDirection(direction, GetPushbackForceFactor(), GetPushbackTimeFactor(), GetDamage(), GetMaxRange(),
                                    1.0f, nullptr, nullptr, nullptr, nullptr, untouchable, -1.0f);
        pellet->onHitDelegate.Add(Projectile::OnHitDelegate::Bind(*this, &UserShotgunAlternateAttack::DamageDone));
        pellet->onHitDelegate.Add(Projectile::OnHitDelegate::Bind(*this, &UserShotgunAlternateAttack::InvokeAdditionalEffects));
        // Activated only after position, setup and hit handlers are in place, so the pellet does
        // not go live half configured.
        copy->SetActive(true);
        if (hero != nullptr) hero->AddActiveBullet(*pellet);
    }
    const engine::Transform* fire = hero != nullptr ? hero->FirePosition() : nullptr;
    const engine::Transform* at = shotgunParticlePosition.Get();
    UtilityFunctions::SpawnParticles(shotgunParticlePrefab.Get(), at != nullptr ? at->position() : _firePosition,
                                     fire != nullptr ? fire->rotation() : transform().rotation());
}

void UserShotgunAlternateAttack::InvokeAdditionalEffects(const Projectile::ObjectsHit& objectsHit,
                                                         const std::shared_ptr<Damage>& dmg) {
    // A copy: an effect may add or remove effects while they run.
    const std::map<std::string, HitEffect> effects = AdditionalHitEffects;
    for (const auto& [name, effect] : effects) {
        // Calling an empty std::function would throw, so a key registered without a callable is
        // skipped.
        if (effect) effect(objectsHit, dmg);
    }
}

// _firePosition and AdditionalHitEffects are not registered because they are filled while the game
// runs.
void UserShotgunAlternateAttack::Reflect(engine::Fields<UserShotgunAlternateAttack>& fields) {
    fields.Base<UserAlternateAttack>();
    fields.Field("shotGunBulletCount", &UserShotgunAlternateAttack::shotGunBulletCount);
    fields.Field("shotgunParticlePrefab", &UserShotgunAlternateAttack::shotgunParticlePrefab);
    fields.Field("shotgunParticlePosition", &UserShotgunAlternateAttack::shotgunParticlePosition);
    fields.Field("shotgunBubblesParticlePrefab", &UserShotgunAlternateAttack::shotgunBubblesParticlePrefab);
    fields.Field("allowedAngleOffset", &UserShotgunAlternateAttack::allowedAngleOffset);
    fields.Field("projectilePrefab", &UserShotgunAlternateAttack::projectilePrefab);
    fields.Field("onBubblesSFX", &UserShotgunAlternateAttack::onBubblesSFX);
}

}  // namespace gloam
