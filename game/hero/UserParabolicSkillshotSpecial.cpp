/*
 * Runs a hold-to-aim throw. PreAttack subscribes to the animation events and hold callbacks, slows
 * time and locks movement; MidAttack then redraws the arc and stores its velocity and gravity.
 * Releasing the hold only sets an animator trigger, and the clip's later event makes ConfirmAttack
 * throw the bomb along the last stored arc. Cancelling completes the attack without a throw.
 * PostAttack undoes what PreAttack and the aiming changed, so anything added to one needs its
 * counterpart in the other.
 */
#include "game/hero/UserParabolicSkillshotSpecial.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/combat/ParabolicProjectile.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"
#include "game/input/PlayerInputHandler.h"

namespace gloam {
namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char could produce.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// The setting is a divisor: 4 gives a time scale of 0.25. A value below 1 would speed time up and
// is held at 1, a huge one stops at kMinTimeScale, and zero, negative or non-finite values leave
// time at normal speed.
float UserParabolicSkillshotSpecial::AimTimeScale(float slowTimeScale) {
    if (!std::isfinite(slowTimeScale) || slowTimeScale <= 0.0f) return 1.0f;
    return std::clamp(1.0f / slowTimeScale, kMinTimeScale, 1.0f);
}

void UserParabolicSkillshotSpecial::Start() {
    UserSpecialAttack::Start();
    _lineRenderer = GetComponent<engine::LineRenderer>();
    // The radius is read once from the prefab and sizes the decal; without a projectile component
    // it is zero and the decal keeps its authored scale.
    const ParabolicProjectile* shot = skillShotPrefab ? skillShotPrefab->GetComponent<ParabolicProjectile>() : nullptr;
    _aoeEffect = shot != nullptr ? shot->aoeRadius : 0.0f;
    engine::GameObject* decal = skillShotDecal.Get();
    if (decal == nullptr || _aoeEffect <= 0.0f) return;
    const engine::Vector3 local = decal->transform().localScale();
    const engine::Vector3 world = decal->transform().lossyScale();
    // Dividing by the world scale cancels the parents' scaling, so the decal's world scale becomes
    // the blast's diameter. With local scale 1, world scale 2 and radius 3, the new local scale is
    // 1 * 2 * 3 / 2 = 3, which is 6 in the world. An axis with zero world scale is left alone to
    // avoid dividing by zero.
    decal->transform().SetLocalScale({world.x != 0.0f ? local.x * 2.0f * _aoeEffect / world.x : local.x,
                                      world.y != 0.0f ? local.y * 2.0f * _aoeEffect / world.y : local.y, local.z});
}

void UserParabolicSkillshotSpecial::PreAttack(AttackTargetingData data) {
    UserSpecialAttack::PreAttack(data);
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onSkillShotDelegate.Add(Handler<>::Bind(*this, &UserParabolicSkillshotSpecial::ConfirmAttack));
        dispatcher->onSkillShotFreezeDelegate.Add(Handler<>::Bind(*this, &UserParabolicSkillshotSpecial::Freeze));
        dispatcher->onEnableItemDelegate.Add(Handler<const std::string&>::Bind(*this, &UserParabolicSkillshotSpecial::EnableItem));
        dispatcher->onDisableItemDelegate.Add(Handler<const std::string&>::Bind(*this, &UserParabolicSkillshotSpecial::DisableItem));
    }
    // The callbacks hold a Ref and check it on each call, so they do nothing if the weapon is gone
    // by then.
    engine::Ref<UserParabolicSkillshotSpecial> self(this);
    HookHold(
        [self] {
            if (auto* live = self.Get()) live->OnSpecialConfirm();
        },
        [self] {
            if (auto* live = self.Get()) live->OnSpecialCancel();
        });
    // Clears triggers left set by an earlier use, which could otherwise end the new aim at once.
    SetTrigger(SpecialCancelTrigger(), false);
    SetTrigger(SpecialConfirmTrigger(), false);
    // Keeps the hero's animation at normal speed while the game's time is slowed.
    if (engine::Animator* controller = HeroAnimator()) controller->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::Time::SetTimeScale(AimTimeScale(slowTimeScale));
    _freezeTime = 0.0f;
    PlayerCharacter* hero = Character();
    if (hero != nullptr) hero->SetMovementLock(true);
    PlayerInputHandler* handler = InputHandler();
    if (handler == nullptr) return;
    // Resets the aim first, so that with no focus the aim does not start from an old input.
    handler->ForceInput(0.0f, engine::Vector2::zero());
    const std::shared_ptr<TargetingModuleBase::Focus> focus = HeroFocus();
    const engine::GameObject* focusObject = focus != nullptr ? focus->FocusObject() : nullptr;
    if (focusObject == nullptr) return;
    // The focus distance as a share of the longest throw: a distance of 5 with maxRange 8 and
    // minRange 2 gives 0.5.
    const float m = focus->FocusDistance / (maxRange + minRange);
    engine::Vector3 toward = focusObject->transform().position() - transform().position();
    // Flattened before normalizing, so a height difference does not shorten the horizontal aim.
    // World x and z become the two input axes.
    toward.y = 0.0f;
    toward = toward.normalized();
    handler->ForceInput(m, engine::Vector2(toward.x, toward.z) * m);
}

void UserParabolicSkillshotSpecial::MidAttack() {
    if (_isFreezed) {
        // Unscaled, so the limit is counted in real seconds despite the slowed time.
        _freezeTime += engine::Time::unscaledDeltaTime();
        if (_freezeTime >= skillshotFreezeMaxTime) Unfreeze();
    }
    // Also drawn while the animator is frozen, so the arc keeps following the player's aim.
    DrawArc();
}

// Solves the arc from its peak height and flight time, samples it until it ends or touches
// something, and stores the velocity and gravity for the throw. Heights are measured from the
// hero's position, with h0 the launch point's height above it.
void UserParabolicSkillshotSpecial::DrawArc() {
    PlayerCharacter* hero = Character();
    const engine::Transform* launch = skillShotPosition.Get();
    if (hero == nullptr || launch == nullptr) return;
    PlayerInputHandler* handler = InputHandler();
    const bool cancelling = handler != nullptr && handler->JoystickInCancelZone();
    const engine::Vector3 start = launch->position();
    const float h0 = start.y - hero->transform().position().y;
    float height = maxHeight;
    if (height < 0.0f) throw std::invalid_argument("Max throw height can't be negative!");
    if (height < h0) {
        GRLogger::Warning(
            "Max Height for parabolic shot is lower than initial launch point. Setting max height to twice the initial height.");
        // Changes the local copy only; maxHeight keeps its configured value.
        height = 2.0f * h0;
    }
    const float rise = height - h0;
    // Rising takes 2 * rise / vertical and falling takes that times sqrt(height / rise); together
    // they must equal airTime. With height 4, h0 3 and airTime 1, rise is 1, vertical is 2 * 1 *
    // (2 + 1) = 6 and gravity is 36 / 2 = 18: a third of a second up, two thirds down.
    const float vertical = rise > 1e-5f ? 2.0f * rise * (std::sqrt(height / rise) + 1.0f) / airTime : 0.0f;
    // With no rise to speak of, the shot leaves level and gravity is chosen to drop it by h0 in
    // airTime: h0 2 over 1 second gives 4.
    const float gravity = rise > 1e-5f ? vertical * vertical / (2.0f * rise) : 2.0f * std::max(h0, 0.0f) / (airTime * airTime);
    const float aim = handler != nullptr ? handler->LastAimInputVector().magnitude() : 0.0f;
    // Zero aim still throws minRange far. Aim 0.5 with maxRange 8, minRange 2 and airTime 2 covers
    // 6 units, so 3 per second.
    const float speed = (aim * maxRange + minRange) / airTime;
    const engine::Vector3 forward = hero->transform().forward();
    const engine::Vector3 velocity = engine::Vector3(forward.x, 0.0f, forward.z) * speed + engine::Vector3(0.0f, vertical, 0.0f);
    std::vector<engine::Vector3> points;
    std::array<engine::Ref<engine::Collider>, 1> hit;
    for (float t = 0.0f; t < airTime && static_cast<int>(points.size()) < std::max(numPoints, 1); t += timeBetweenPoints) {
        const float y = vertical * t - gravity * t * t / 2.0f;
        const engine::Vector3 point(launch->position().x + velocity.x * t, start.y + y, launch->position().z + velocity.z * t);
        points.push_back(point);
        // The probe's radius grows with the height difference from the launch point: zero at the
        // start, 0.2 at a difference of 2. A buffer of one is enough, as only whether something
        // was touched matters.
        const bool touches = engine::Physics::OverlapSphereNonAlloc(point, 0.1f * std::abs(y), hit, collidableLayers) > 0;
        // The point is stored before this test, so the last one marks where the arc ends, and the
        // decal is placed there.
        if (point.y < 0.0f || touches) break;
        // A step of zero, below zero or NaN cannot advance the time, so one point is all that is
        // drawn.
        if (!(timeBetweenPoints > 0.0f)) break;
    }
    _releaseVelocity = velocity;
    _releaseGravity = gravity;
    if (engine::LineRenderer* line = _lineRenderer.Get()) {
        // The cancel zone only hides the arc and decal; they return on a later draw once the input
        // has left it.
        line->SetEnabled(!cancelling);
        line->SetPositions(points);
    }
    if (engine::GameObject* decal = skillShotDecal.Get()) {
        if (!points.empty()) decal->transform().SetPosition(points.back());
        decal->SetActive(!cancelling);
    }
}

// Does not throw yet: the bomb leaves on the clip's skill-shot event. Rotation is locked so that
// the hero keeps the aimed direction until then.
void UserParabolicSkillshotSpecial::OnSpecialConfirm() {
    SetTrigger(SpecialConfirmTrigger(), true);
    if (PlayerCharacter* hero = Character()) hero->SetRotationLock(true);
}

void UserParabolicSkillshotSpecial::ConfirmAttack() {
    PerformAttack();
    UserAttack::ConfirmAttack();
}

void UserParabolicSkillshotSpecial::PerformAttack() {
    // Energy is spent at the throw and not when aiming begins, so a cancelled aim costs none.
    if (!SpendEnergy(energyNeeded)) {
        CancelAttack();
        return;
    }
    if (PlayerInputHandler* handler = InputHandler()) handler->HoldMotionFinished();
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onAttackSFX, 1.0f);
    // Pooled rather than made per throw: a landed bomb deactivates itself and would otherwise pile up.
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    engine::GameObject* copy = pooler != nullptr && skillShotPrefab ? pooler->GetPooledObject(*skillShotPrefab) : nullptr;
    if (copy == nullptr) throw std::runtime_error("Not enough skill shots pooled!");
    auto* shot = copy->GetComponent<ParabolicProjectile>();
    if (shot == nullptr) throw std::invalid_argument(copy->DebugName() + " is a skill shot without a lobbed projectile");
    const engine::Transform* launch = skillShotPosition.Get();
    copy->transform().SetPosition(launch != nullptr ? launch->position() : transform().position());
    shot->onHitDelegate.Add(Projectile::OnHitDelegate::Bind(*this, &UserParabolicSkillshotSpecial::DamageDone));
    // Uses the values from the last DrawArc, so the bomb starts on the arc the player was shown.
    // As with other pooled shots, setup comes before activation.
    shot->SetupUsingVelocity(_releaseVelocity, GetDamage(), _releaseGravity, GetPushbackForceFactor(), GetPushbackTimeFactor(),
                             XpGainModifier(), nullptr, nullptr, nullptr, nullptr, {});
    copy->SetActive(true);
}

// Completes the attack through the base class and skips PerformAttack, so no bomb is thrown.
void UserParabolicSkillshotSpecial::OnSpecialCancel() {
    SetTrigger(SpecialCancelTrigger(), true);
    UserAttack::ConfirmAttack();
}

// Holds the current pose by disabling the animator; MidAttack lifts this after
// skillshotFreezeMaxTime.
void UserParabolicSkillshotSpecial::Freeze() {
    _isFreezed = true;
    _freezeTime = 0.0f;
    if (engine::Animator* controller = HeroAnimator()) controller->SetEnabled(false);
}

void UserParabolicSkillshotSpecial::Unfreeze() {
    _isFreezed = false;
    _freezeTime = 0.0f;
    if (engine::Animator* controller = HeroAnimator()) controller->SetEnabled(true);
}

// Names from the clip match in any letter case, and an unknown name is ignored.
void UserParabolicSkillshotSpecial::SetItem(const std::string& item, bool active) {
    const std::string name = Lower(item);
    engine::GameObject* target = name == "pistol" ? pistol.Get() : name == "bomb" ? bomb.Get() : nullptr;
    if (target != nullptr) target->SetActive(active);
}

void UserParabolicSkillshotSpecial::EnableItem(const std::string& item) { SetItem(item, true); }

void UserParabolicSkillshotSpecial::DisableItem(const std::string& item) { SetItem(item, false); }

void UserParabolicSkillshotSpecial::ShowAim(bool shown) {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(shown);
    if (engine::GameObject* decal = skillShotDecal.Get()) decal->SetActive(shown);
}

void UserParabolicSkillshotSpecial::PostAttack() {
    UserSpecialAttack::PostAttack();
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        // Each removal binds the same object and method as its addition in PreAttack; the pairs
        // must stay matched, or a handler would remain subscribed after the attack.
        dispatcher->onSkillShotDelegate.Remove(Handler<>::Bind(*this, &UserParabolicSkillshotSpecial::ConfirmAttack));
        dispatcher->onSkillShotFreezeDelegate.Remove(Handler<>::Bind(*this, &UserParabolicSkillshotSpecial::Freeze));
        dispatcher->onEnableItemDelegate.Remove(Handler<const std::string&>::Bind(*this, &UserParabolicSkillshotSpecial::EnableItem));
        dispatcher->onDisableItemDelegate.Remove(Handler<const std::string&>::Bind(*this, &UserParabolicSkillshotSpecial::DisableItem));
    }
    ReleaseHold();
    // Called even if nothing is frozen, so an attack that ends during a freeze does not leave the
    // animator disabled.
    Unfreeze();
    // Restores the default items whichever events the clip got to fire.
    SetItem("bomb", false);
    SetItem("pistol", true);
    PlayerCharacter* hero = Character();
    if (hero != nullptr) {
        hero->SetMovementLock(false);
        // The lock taken when the hold was released ends with the attack, thrown or not.
        hero->SetRotationLock(false);
    }
    if (engine::Animator* controller = HeroAnimator()) controller->updateMode = engine::AnimatorUpdateMode::Normal;
    // Sets normal speed outright; the scale from before the aim is not remembered.
    engine::Time::SetTimeScale(1.0f);
    ShowAim(false);
    if (PlayerInputHandler* handler = InputHandler()) handler->HoldMotionFinished();
}

void UserParabolicSkillshotSpecial::Reflect(engine::Fields<UserParabolicSkillshotSpecial>& fields) {
    fields.Base<UserSpecialAttack>();
    fields.Field("skillShotPosition", &UserParabolicSkillshotSpecial::skillShotPosition);
    fields.Field("maxHeight", &UserParabolicSkillshotSpecial::maxHeight);
    fields.Field("minRange", &UserParabolicSkillshotSpecial::minRange);
    fields.Field("airTime", &UserParabolicSkillshotSpecial::airTime);
    fields.Field("skillShotDecal", &UserParabolicSkillshotSpecial::skillShotDecal);
    fields.Field("bomb", &UserParabolicSkillshotSpecial::bomb);
    fields.Field("pistol", &UserParabolicSkillshotSpecial::pistol);
    fields.Field("skillshotFreezeMaxTime", &UserParabolicSkillshotSpecial::skillshotFreezeMaxTime);
    fields.Field("slowTimeScale", &UserParabolicSkillshotSpecial::slowTimeScale);
    fields.Field("numPoints", &UserParabolicSkillshotSpecial::numPoints);
    fields.Field("timeBetweenPoints", &UserParabolicSkillshotSpecial::timeBetweenPoints);
    fields.Field("collidableLayers", &UserParabolicSkillshotSpecial::collidableLayers);
}

}  // namespace gloam
