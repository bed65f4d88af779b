/*
 * Carries out sword slashes, single or as a combo, at the moments the animation dictates.
 * PreAttack sets the animator parameters and subscribes to the clip's events; these call
 * ConfirmAttack or DoComboAttack, which both lead to PerformAttack. That method asks the hero's
 * targeting module what was struck, sends enemies through HitEnemy, damages breakables directly
 * and reports the total to DamageDone. PostAttack takes back the subscriptions and the MeleeAttack
 * bool, so the two calls must come in pairs.
 */
#include "game/hero/UserMeleeAttack.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/combat/Shield.h"
#include "game/combat/SlowDebuff.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/hero/TargetingModulePlayer.h"
#include "game/levels/LevelController.h"

namespace gloam {
namespace {

// Hashes of animator parameter names. The strings must match the parameters of the hero's animator
// controller: the first two are set as bools, the third as an integer.
constexpr int kMeleeAttack = engine::HashAnimatorName("MeleeAttack");
constexpr int kMeleeTriple = engine::HashAnimatorName("MeleeTriple");
constexpr int kMeleeId = engine::HashAnimatorName("Melee_ID");

}  // namespace

int UserMeleeAttack::MeleeAttackBool() { return kMeleeAttack; }
int UserMeleeAttack::MeleeTripleBool() { return kMeleeTriple; }
int UserMeleeAttack::MeleeIdInteger() { return kMeleeId; }

void UserMeleeAttack::ShowSword(bool shown) {
    if (engine::GameObject* model = swordModel.Get()) model->SetActive(shown);
}

// Copies the four pushback multipliers as they stand at Awake, so later changes to the live fields
// leave the copy alone. The order in the braces has to match the members of authoredPushback_.
void UserMeleeAttack::Awake() {
    UserAttack::Awake();
    authoredPushback_ = {_pushbackForceMultiplier, _pushbackTimeMultiplier, _tripleSlashPushbackForceMultiplier,
                         _tripleSlashPushbackTimeMultiplier};
}

void UserMeleeAttack::OnEnable() { ShowSword(true); }

void UserMeleeAttack::OnDisable() { ShowSword(false); }

// PostAttack clears MeleeAttack but not this bool, so it carries over to later attacks.
void UserMeleeAttack::ActivateTripleAttack() {
    if (engine::Animator* controller = HeroAnimator()) controller->SetBool(kMeleeTriple, true);
}

// The modifier scales the combo hits before the last; the last hit and a single slash keep a
// factor of 1. The result is rounded to a whole number, with halves going to the even neighbour in
// the default rounding mode: 25 at a factor of 0.5 is 12.5 and becomes 12.
std::shared_ptr<Damage> UserMeleeAttack::GetDamage(bool tripleSlash, bool lastHit) {
    std::shared_ptr<Damage> dmg = UserAttack::GetDamage();
    const float factor = tripleSlash && !lastHit ? _tripleSlashLastHitDamageModifier : 1.0f;
    dmg->Amount = std::nearbyint(dmg->Amount * factor);
    return dmg;
}

void UserMeleeAttack::PreAttack(AttackTargetingData data) {
    UserAttack::PreAttack(data);
    EventManager::StartListening(EventManager::PlayerFocusChanged, EventHandler::Bind(*this, &UserMeleeAttack::FocusChanged));
    if (engine::Animator* controller = HeroAnimator()) {
        // The id is set ahead of the bool, so it is already in place when the animator reacts to
        // MeleeAttack.
        controller->SetInteger(kMeleeId, AttackID);
        controller->SetBool(kMeleeAttack, true);
    }
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onMeleeDelegate.Add(Handler<>::Bind(*this, &UserMeleeAttack::ConfirmAttack));
        dispatcher->onMeleeComboDelegate.Add(Handler<bool>::Bind(*this, &UserMeleeAttack::DoComboAttack));
    }
}

void UserMeleeAttack::PostAttack() {
    // The bindings here must name the same object and methods as those in PreAttack, or a finished
    // attack would go on reacting to focus changes and clip events.
    EventManager::StopListening(EventManager::PlayerFocusChanged, EventHandler::Bind(*this, &UserMeleeAttack::FocusChanged));
    if (engine::Animator* controller = HeroAnimator()) controller->SetBool(kMeleeAttack, false);
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onMeleeDelegate.Remove(Handler<>::Bind(*this, &UserMeleeAttack::ConfirmAttack));
        dispatcher->onMeleeComboDelegate.Remove(Handler<bool>::Bind(*this, &UserMeleeAttack::DoComboAttack));
    }
}

// Handles the clip's single-slash event: the hit lands first, then the base class confirms the
// attack.
void UserMeleeAttack::ConfirmAttack() {
    PerformAttack(false, false);
    UserAttack::ConfirmAttack();
}

// Hits before the last leave the attack unconfirmed, so the combo can go on; the base confirmation
// waits for lastHit.
void UserMeleeAttack::DoComboAttack(bool lastHit) {
    PerformAttack(true, lastHit);
    if (lastHit) UserAttack::ConfirmAttack();
}

// On mobile a change of focus cancels the attack in progress; other gameplay types carry on.
void UserMeleeAttack::FocusChanged(const EventParam&) {
    if (LevelController::CurrentGameplayType() == GameplayType::MOBILE) CancelAttack();
}

// Places the effect one unit from the target toward the attacker, since the offset is normalized:
// with the attacker at 0 and the target 5 away, it appears at 4.
void UserMeleeAttack::SpawnImpact(const engine::GameObject* particles, engine::Vector3 target) const {
    if (particles == nullptr) return;
    const engine::Vector3 toWeapon = (transform().position() - target).normalized();
    UtilityFunctions::SpawnParticles(particles, target + toWeapon, engine::Quaternion::identity());
}

// The sound plays before the targeting check, so a swing is heard even when it strikes nothing or
// no targeting module is active.
void UserMeleeAttack::PerformAttack(bool tripleSlash, bool lastHitInCombo) {
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
    std::shared_ptr<Damage> dmg = GetDamage(tripleSlash, lastHitInCombo);
    PlayerCharacter* hero = Character();
    TargetingModuleBase* targeting = hero != nullptr ? hero->ActiveTargetingModule() : nullptr;
    if (targeting == nullptr) return;
    const std::vector<engine::Ref<engine::GameObject>> objectsHit =
        targeting->CheckMeleeHit(GetMaxRange() * _meleeRangeMultiplier, meleeAngle * _meleeAngleMultiplier);
    int enemiesHit = 0;
    for (const auto& hit : objectsHit) {
        engine::GameObject* object = hit.Get();
        if (object == nullptr) continue;
        // A copy per object, so changes made to the damage while one target takes it do not reach
        // the next target or the total below.
        auto copy = std::make_shared<Damage>(*dmg);
        const TargetingModuleBase::Candidate* candidate = targeting->CandidateOf(*object);
        // Uses what the targeting module already knows about the object and looks up the
        // components itself only when there is no candidate.
        gloam::Character* enemy = candidate != nullptr ? candidate->Enemy() : TargetingModulePlayer::EnemyOf(*object);
        if (enemy != nullptr) {
            // An evading or invulnerable enemy is skipped whole, breakable part included.
            if (enemy->DidEvade() || enemy->Invulnerable) continue;
            HitEnemy(*enemy, copy, tripleSlash, lastHitInCombo);
            ++enemiesHit;
        }
        // An object can be both enemy and breakable; it then takes the same copy twice, once in
        // each role.
        BreakableObject* breakable = candidate != nullptr ? candidate->breakable.Get() : object->GetComponent<BreakableObject>();
        if (breakable != nullptr) {
            SpawnImpact(meleeObstacleImpactParticles.Get(), object->transform().position());
            breakable->TakeDamage(copy);
        }
    }
    // Reports the base amount times the enemies hit: 20 damage on three enemies gives 60.
    // Breakables do not count, so a swing that struck nothing else makes no report.
    dmg->Amount *= static_cast<float>(enemiesHit);
    if (enemiesHit >= 1) DamageDone(objectsHit, dmg);
}

// A single slash pushes the enemy away from the attacker with the normal factors, and the combo's
// last hit multiplies the force. Earlier combo hits add a slow and drop the push altogether.
void UserMeleeAttack::HitEnemy(gloam::Character& enemy, const std::shared_ptr<Damage>& copy, bool tripleSlash,
                               bool lastHitInCombo) {
    const engine::Vector3 direction = (enemy.transform().position() - transform().position()).normalized();
    std::optional<PushbackData> push = PushbackData(direction, GetPushbackForceFactor(), GetPushbackTimeFactor());
    if (tripleSlash && lastHitInCombo) {
        push->forceFactor *= _tripleSlashPushbackForceMultiplier;
    } else if (tripleSlash) {
        PlayerCharacter* hero = Character();
        auto slow = std::make_shared<SlowDebuff>();
        slow->name = kTripleSlashSlowName;
        slow->playerCharacterOwner = hero;
        slow->owner = hero;
        slow->target = &enemy;
        slow->stackingType = Buff::StackingType::UNIQUE;
        slow->duration = _tripleSlowDuration;
        slow->msMod = std::make_shared<StatModifier>(kTripleSlashSlowName, _tripleSlowBy, ModifierType::Percentage,
                                                     ModifierDuration::Temporary);
        enemy.debuffs->Add(slow);
        push.reset();
    }
    // The character keeps the shield of its own object; one on a child is looked for only when there are children.
    const Shield* shield = enemy.CharacterShield();
    if (shield == nullptr && enemy.transform().childCount() > 0) shield = enemy.GetComponentInChildren<Shield>();
    // The shield is read before TakeDamage, so the effect shows whether it was up when the blow
    // landed, even if this hit uses it up.
    SpawnImpact(shield != nullptr && shield->ShieldAmount() > 0.0f ? meleeShieldImpactParticles.Get() : meleeImpactParticles.Get(),
                enemy.transform().position());
    enemy.TakeDamage(copy, push, XpGainModifier());
    // Runs after the damage, with a chance multiplier of 1.0; the thrown sword calls the same hook
    // with its own multiplier.
    AdditionalHitEffect(enemy, copy, 1.0f);
}

// Does nothing here; it is the place for an extra effect on a struck enemy.
void UserMeleeAttack::AdditionalHitEffect(gloam::Character&, const std::shared_ptr<Damage>&, float) {}

// The strings are separate from the member names, so renaming a member leaves its key unchanged
// unless the string is edited too.
void UserMeleeAttack::Reflect(engine::Fields<UserMeleeAttack>& fields) {
    fields.Base<UserAttack>();
    fields.Field("meleeAngle", &UserMeleeAttack::meleeAngle);
    fields.Field("obstacleMeleeRange", &UserMeleeAttack::obstacleMeleeRange);
    fields.Field("meleeImpactParticles", &UserMeleeAttack::meleeImpactParticles);
    fields.Field("meleeShieldImpactParticles", &UserMeleeAttack::meleeShieldImpactParticles);
    fields.Field("meleeObstacleImpactParticles", &UserMeleeAttack::meleeObstacleImpactParticles);
    fields.Field("swordModel", &UserMeleeAttack::swordModel);
    fields.Field("_meleeRangeMultiplier", &UserMeleeAttack::_meleeRangeMultiplier);
    fields.Field("_meleeAngleMultiplier", &UserMeleeAttack::_meleeAngleMultiplier);
    fields.Field("_pushbackForceMultiplier", &UserMeleeAttack::_pushbackForceMultiplier);
    fields.Field("_pushbackTimeMultiplier", &UserMeleeAttack::_pushbackTimeMultiplier);
    fields.Field("_xpGainMultiplier", &UserMeleeAttack::_xpGainMultiplier);
    fields.Field("_tripleSlashLastHitDamageModifier", &UserMeleeAttack::_tripleSlashLastHitDamageModifier);
    fields.Field("_tripleSlashPushbackForceMultiplier", &UserMeleeAttack::_tripleSlashPushbackForceMultiplier);
    fields.Field("_tripleSlashPushbackTimeMultiplier", &UserMeleeAttack::_tripleSlashPushbackTimeMultiplier);
    fields.Field("_tripleSlowBy", &UserMeleeAttack::_tripleSlowBy);
    fields.Field("_tripleSlowDuration", &UserMeleeAttack::_tripleSlowDuration);
}

}  // namespace gloam
