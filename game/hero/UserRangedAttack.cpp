/*
 * Drives the shared part of a ranged shot, from animator state to configured projectile. PreAttack
 * raises the animator state and subscribes to the fire and focus events; the fire event leads
 * through ConfirmAttack to PerformAttack, which stores the muzzle point and target in members and
 * hands over to the derived FireProjectile. Derived classes read FirePosition and TargetTransform
 * there, so both must be written first. They build one set of options per shot and pass it to each
 * projectile they set up. PostAttack undoes the subscriptions, so the two must stay paired.
 */
#include "game/hero/UserRangedAttack.h"

#include <stdexcept>

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Bullet.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

// Hashed at compile time, so animator calls pass an int rather than a name.
constexpr int kRangedAttack = engine::HashAnimatorName("RangedAttack");
constexpr int kRangedId = engine::HashAnimatorName("Ranged_ID");

}  // namespace

int UserRangedAttack::RangedAttackBool() { return kRangedAttack; }
int UserRangedAttack::RangedIdInteger() { return kRangedId; }

void UserRangedAttack::PreAttack(AttackTargetingData data) {
    UserAttack::PreAttack(data);
    // Without an animator only these two writes are skipped; the subscriptions below still happen.
    if (engine::Animator* controller = HeroAnimator()) {
        controller->SetInteger(kRangedId, AttackID);
        controller->SetBool(kRangedAttack, true);
    }
    // PostAttack rebuilds this same object-and-method pair to unsubscribe, so a change to either
    // binding has to be made in both methods.
    EventManager::StartListening(EventManager::PlayerFocusChanged, EventHandler::Bind(*this, &UserRangedAttack::FocusChanged));
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onFireDelegate.Add(Handler<>::Bind(*this, &UserRangedAttack::ConfirmAttack));
    }
}

void UserRangedAttack::PostAttack() {
    // Only the bool is cleared; Ranged_ID keeps its value until the next PreAttack writes it.
    if (engine::Animator* controller = HeroAnimator()) controller->SetBool(kRangedAttack, false);
    EventManager::StopListening(EventManager::PlayerFocusChanged, EventHandler::Bind(*this, &UserRangedAttack::FocusChanged));
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onFireDelegate.Remove(Handler<>::Bind(*this, &UserRangedAttack::ConfirmAttack));
    }
}

// The event's payload is ignored: whatever the new focus is, a change during the subscription
// cancels the attack.
void UserRangedAttack::FocusChanged(const EventParam&) { CancelAttack(); }

void UserRangedAttack::ConfirmAttack() {
    // The completion is scheduled even when the shot throws (an exhausted pool): the attack still ends.
    UserAttack::ConfirmAttack();
    PerformAttack(TargetingData.targetObject);
}

void UserRangedAttack::PerformAttack(engine::Ref<engine::GameObject> targetObject) {
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
    PlayerCharacter* hero = Character();
    engine::Transform* fire = hero != nullptr ? hero->FirePosition() : nullptr;
    // With no hero, or a hero without a fire point, the shot leaves from this object's own
    // position.
    FirePosition = fire != nullptr ? fire->position() : transform().position();
    engine::GameObject* target = targetObject.Get();
    // Written on every shot, null included, so a shot without a target cannot reuse the previous
    // one's.
    TargetTransform = target != nullptr ? &target->transform() : nullptr;
    FireProjectile();
}

void UserRangedAttack::SetupTrackingValues(bool trackingActive, float maxTrackingAngle) {
    TrackingActive = trackingActive;
    MaxTrackingAngle = maxTrackingAngle;
}

UserRangedAttack::ShotOptions UserRangedAttack::BuildOptions(bool trackWithoutTarget) const {
    ShotOptions options;
    // TrackingActive is required in both modes; trackWithoutTarget waives only the target. The
    // tracking record may then carry a null target.
    const bool track = TrackingActive && (trackWithoutTarget || TargetTransform);
    options.tracking = track ? Attack::Tracking::On(MaxTrackingAngle, MaxTrackingTimer, TargetTransform) : Attack::Tracking::Off();
    options.piercing = PiercingActive ? Attack::Piercing::On(PierceTargets) : Attack::Piercing::Off();
    options.shrapnel = ShrapnelActive ? Attack::Shrapnel::On(ShrapnelMaxTimeOffset) : Attack::Shrapnel::Off();
    options.ricochet = RicochetActive ? Attack::Ricochet::On(RicochetChance, RicochetCount, RicochectRadius)
                                      : Attack::Ricochet::Off();
    return options;
}

void UserRangedAttack::SetupBullet(Bullet& bullet, const ShotOptions& options, engine::Vector3 direction, bool atTarget) {
    const Projectile::ObjectsHit untouchable = OwnUntouchables();
    engine::Transform* target = TargetTransform.Get();
    // Asking for the target is not enough: if it is null the bullet takes `direction`, so callers
    // passing atTarget must still supply a usable direction.
    if (atTarget && target != nullptr) {
        bullet.SetupUsingTarget(*target, GetPushbackForceFactor(), GetPushbackTimeFactor(), GetDamage(), GetMaxRange(),
                                SpeedMultiplier, options.tracking, options.piercing, options.shrapnel, options.ricochet,
                                untouchable, -1.0f);
    } else {
        bullet.SetupUsingDirection(direction, GetPushbackForceFactor(), GetPushbackTimeFactor(), GetDamage(),
                                   GetMaxRange(), SpeedMultiplier, options.tracking, options.piercing, options.shrapnel,
                                   options.ricochet, untouchable, -1.0f);
    }
    RouteHits(bullet);
}

void UserRangedAttack::RouteHits(Projectile& projectile) {
    projectile.onHitDelegate.Add(Projectile::OnHitDelegate::Bind(*this, &UserRangedAttack::DamageDone));
}

void UserRangedAttack::SpawnMuzzle() const {
    UtilityFunctions::SpawnParticles(gunParticlePrefab.Get(), FirePosition, engine::Quaternion::identity());
}

engine::GameObject& UserRangedAttack::PooledProjectile(const char* message) const {
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    // A missing pooler, an unset prefab and a null from the pool all end in the same throw below,
    // so callers get a valid reference. They place and set up the copy before they activate it.
    engine::GameObject* copy =
        pooler != nullptr && projectilePrefab ? pooler->GetPooledObject(*projectilePrefab) : nullptr;
    if (copy == nullptr) throw std::runtime_error(message);
    return *copy;
}

// FirePosition and TargetTransform are left out because PerformAttack overwrites them on each
// shot.
void UserRangedAttack::Reflect(engine::Fields<UserRangedAttack>& fields) {
    fields.Base<UserAttack>();
    fields.Field("gunParticlePrefab", &UserRangedAttack::gunParticlePrefab);
    fields.Field("MaxRange", &UserRangedAttack::MaxRange);
    fields.Field("projectilePrefab", &UserRangedAttack::projectilePrefab);
    fields.Field("TrackingActive", &UserRangedAttack::TrackingActive);
    fields.Field("MaxTrackingAngle", &UserRangedAttack::MaxTrackingAngle);
    fields.Field("MaxTrackingTimer", &UserRangedAttack::MaxTrackingTimer);
    fields.Field("ShrapnelActive", &UserRangedAttack::ShrapnelActive);
    fields.Field("ShrapnelMaxTimeOffset", &UserRangedAttack::ShrapnelMaxTimeOffset);
    fields.Field("PiercingActive", &UserRangedAttack::PiercingActive);
    fields.Field("PierceTargets", &UserRangedAttack::PierceTargets);
    fields.Field("RicochetActive", &UserRangedAttack::RicochetActive);
    fields.Field("RicochetChance", &UserRangedAttack::RicochetChance);
    fields.Field("RicochetCount", &UserRangedAttack::RicochetCount);
    fields.Field("RicochectRadius", &UserRangedAttack::RicochectRadius);
    fields.Field("SpeedMultiplier", &UserRangedAttack::SpeedMultiplier);
}

}  // namespace gloam
