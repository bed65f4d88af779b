/*
 * Fires a pooled bullet for a special attack, steered by the hold input and an animation event.
 * PreAttack subscribes Fire and hooks the two release callbacks. A confirm just sets an animator
 * trigger and leaves the shot to the clip's event, while a cancel sets its trigger and confirms
 * the attack directly. PostAttack undoes both hookups.
 */
#include "game/hero/UserBulletlikeSkillshotSpecial.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserBulletlikeSkillshotSpecial::PreAttack(AttackTargetingData data) {
    UserSpecialAttack::PreAttack(data);
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onSkillShotDelegate.Add(Handler<>::Bind(*this, &UserBulletlikeSkillshotSpecial::Fire));
    }
    // Clears triggers left over from an earlier use, which could otherwise confirm or cancel the
    // new one by themselves.
    SetTrigger(SpecialConfirmTrigger(), false);
    SetTrigger(SpecialCancelTrigger(), false);
    // The callbacks hold a Ref instead of this, so a release after the special is gone does
    // nothing.
    engine::Ref<UserBulletlikeSkillshotSpecial> self(this);
    HookHold(
        [self] {
            if (auto* live = self.Get()) live->OnSpecialConfirm();
        },
        [self] {
            if (auto* live = self.Get()) live->OnSpecialCancel();
        });
}

void UserBulletlikeSkillshotSpecial::OnSpecialConfirm() { SetTrigger(SpecialConfirmTrigger(), true); }

// Confirms without going through PerformAttack, so no bullet is spawned.
void UserBulletlikeSkillshotSpecial::OnSpecialCancel() {
    SetTrigger(SpecialCancelTrigger(), true);
    UserAttack::ConfirmAttack();
}

// The shot's clip raises OnSkillShot once the release was confirmed.
void UserBulletlikeSkillshotSpecial::Fire() {
    PerformAttack();
    UserAttack::ConfirmAttack();
}

void UserBulletlikeSkillshotSpecial::PerformAttack() {
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
    // Pooled rather than made per shot: a spent bullet deactivates itself and would otherwise pile up.
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    engine::GameObject* copy = pooler != nullptr && skillShotPrefab ? pooler->GetPooledObject(*skillShotPrefab) : nullptr;
    // Also thrown when the pooler or the prefab is missing. Fire then does not reach its
    // ConfirmAttack call.
    if (copy == nullptr) throw std::runtime_error("Not enough skill shots pooled!");
    auto* bullet = copy->GetComponent<Bullet>();
    if (bullet == nullptr) throw std::invalid_argument(copy->DebugName() + " is a skill shot without a Bullet");
    PlayerCharacter* hero = Character();
    const engine::Transform* muzzle = hero != nullptr ? hero->FirePosition() : nullptr;
    copy->transform().SetPosition(muzzle != nullptr ? muzzle->position() : transform().position());
    bullet->onHitDelegate.Add(Projectile::OnHitDelegate::Bind(*this, &UserBulletlikeSkillshotSpecial::DamageDone));
    // The direction comes from the special itself; the muzzle gives only the starting position.
    bullet->SetupUsingDirection(transform().forward(), GetPushbackForceFactor(), GetPushbackTimeFactor(), GetDamage(),
                                GetMaxRange(), 1.0f, nullptr, nullptr, nullptr, nullptr, OwnUntouchables(), -1.0f);
    // Activated after the setup, so the bullet starts with its position, hit handler and direction
    // in place.
    copy->SetActive(true);
    if (hero != nullptr) hero->AddActiveBullet(*bullet);
}

void UserBulletlikeSkillshotSpecial::PostAttack() {
    UserSpecialAttack::PostAttack();
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        // Must name the same object and method as the Add in PreAttack, or Fire would stay
        // subscribed after the attack.
        dispatcher->onSkillShotDelegate.Remove(Handler<>::Bind(*this, &UserBulletlikeSkillshotSpecial::Fire));
    }
    ReleaseHold();
}

void UserBulletlikeSkillshotSpecial::Reflect(engine::Fields<UserBulletlikeSkillshotSpecial>& fields) {
    fields.Base<UserSpecialAttack>();
}

}  // namespace gloam
