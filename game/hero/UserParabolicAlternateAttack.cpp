/*
 * Throws one pooled projectile per attack. The attack pays its stamina, works out a launch
 * velocity and gravity from the hero's facing and current focus, then configures a pooled copy and
 * switches it on. The hit callback leads back to this weapon's DamageDone. An empty pool or a
 * prefab of the wrong kind raises an exception.
 */
#include "game/hero/UserParabolicAlternateAttack.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "game/combat/ParabolicProjectile.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserParabolicAlternateAttack::PerformAttack() {
    // An automatic alternate attack skips the cost, as the short-circuit means SpendStamina is not
    // even called for it.
    if (!IsAutoAlternate() && !SpendStamina()) {
        CancelAttack();
        return;
    }
    PlayerCharacter* hero = Character();
    // Direction and reference position come from the hero's body, while the shot starts at the
    // launch point; each falls back to the weapon's own transform.
    const engine::Transform& body = hero != nullptr ? hero->transform() : transform();
    const engine::Transform* launch = skillShotPosition.Get();
    const engine::Vector3 from = launch != nullptr ? launch->position() : transform().position();
    const std::shared_ptr<TargetingModuleBase::Focus> focus = HeroFocus();
    // Also writes _releaseGravity, which the projectile needs together with the velocity to fly
    // the computed arc. Without a focus, a null pointer is passed.
    _releaseVelocity = CalculateParabole(from, body.forward(), body.position(), maxHeight, airTime, GetMaxRange(),
                                         _releaseGravity, focus.get(), 0.0f);
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
    // Pooled rather than made per shot: a finished shot deactivates itself, and copies made per shot would
    // pile up inactive for the rest of the scene.
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    engine::GameObject* copy = pooler != nullptr && projectilePrefab ? pooler->GetPooledObject(*projectilePrefab) : nullptr;
    if (copy == nullptr) throw std::runtime_error("Not enough lobbed shots pooled!");
    auto* shot = copy->GetComponent<ParabolicProjectile>();
    if (shot == nullptr) throw std::invalid_argument(copy->DebugName() + " is a lobbed shot without a lobbed projectile");
    copy->transform().SetPositionAndRotation(from, engine::Quaternion::identity());
    shot->onHitDelegate.Add(Projectile::OnHitDelegate::Bind(*this, &UserParabolicAlternateAttack::DamageDone));
    // Set up before activation, so the shot has its velocity, gravity and damage record by the
    // time it goes live.
    shot->SetupUsingVelocity(_releaseVelocity, GetDamage(), _releaseGravity, GetPushbackForceFactor(),
                             GetPushbackTimeFactor(), XpGainModifier(), nullptr, nullptr, nullptr, nullptr, {});
    copy->SetActive(true);
}

void UserParabolicAlternateAttack::Reflect(engine::Fields<UserParabolicAlternateAttack>& fields) {
    fields.Base<UserAlternateAttack>();
    fields.Field("skillShotPosition", &UserParabolicAlternateAttack::skillShotPosition);
    fields.Field("maxHeight", &UserParabolicAlternateAttack::maxHeight);
    fields.Field("airTime", &UserParabolicAlternateAttack::airTime);
    fields.Field("projectilePrefab", &UserParabolicAlternateAttack::projectilePrefab);
}

}  // namespace gloam
