/*
 * Throws a hook at a grip point or an enemy, then pulls the enemy to the hero or the hero to the
 * target. HasResources picks the grip, PreAttack caches the focus and takes the energy, and
 * PerformAttack locks the hero and starts HookRoutine, which hands over to EnemyPull or HeroPull.
 * These end in FinishPull, which raises the completion. PostAttack stops leftover routines, frees
 * the hero and starts HookReturn, which rearms the weapons. The flags and recorded component
 * states shared by these steps must be restored on early exits too.
 */
#include "game/hero/UserAlternateHookshot.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/routines/Waits.h"
#include "game/camera/CameraShaker.h"
#include "game/combat/AnimatorSlowDebuff.h"
#include "game/combat/Character.h"
#include "game/combat/CombatUtility.h"
#include "game/effects/HookRopeVFX.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/ShortTypeName.h"
#include "game/hero/HookshotGripPoint.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {
namespace {

constexpr int kHookCancel = engine::HashAnimatorName("HookCancel");
constexpr int kHookPullSelf = engine::HashAnimatorName("HookPullSelf");
constexpr int kHookPullBack = engine::HashAnimatorName("HookPullBack");
// How far before the hero a pulled enemy stops, and how far before its target the hero stops.
constexpr float kPullStopDistance = 1.5f;
// The shorter gap used when the hero is pulled just to the edge of the walkable area.
constexpr float kPartialPullStopDistance = 0.1f;
constexpr float kDragSlowDuration = 0.7f;
constexpr float kDragSlowValue = -0.9f;
// A squared distance: the hook counts as home within about 0.71 units.
constexpr float kReturnSqrDistance = 0.5f;

bool Alive(const engine::Ref<gloam::Character>& enemy) { return enemy && !enemy->IsDead(); }

gloam::Character* EnemyOf(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    return dynamic_cast<gloam::Character*>(object->GetComponent<IEnemy>());
}

}  // namespace

int UserAlternateHookshot::HookCancelTrigger() { return kHookCancel; }
int UserAlternateHookshot::HookPullSelfTrigger() { return kHookPullSelf; }
int UserAlternateHookshot::HookPullBackTrigger() { return kHookPullBack; }

void UserAlternateHookshot::Start() {
    UserAlternateAttack::Start();
    distanceCheckerPlane = engine::Plane();
    if (PlayerCharacter* hero = Character()) playerCharacterCollider = hero->GetComponent<engine::Collider>();
}

// Takes the first point the query returns; distances are not compared here.
HookshotGripPoint* UserAlternateHookshot::FindGripPoint() {
    PlayerCharacter* hero = Character();
    if (hero == nullptr) return nullptr;
    const auto points = CombatUtility::GetAllUnitsInRadius<HookshotGripPoint>(hero->transform().position(), GetMaxRange(),
                                                                               CombatUtility::CharacterLayer);
    return points.empty() ? nullptr : points.front();
}

// Also stores the grip for PreAttack and PerformAttack. A grip in range is enough by itself,
// without the base's resource test or a focus.
bool UserAlternateHookshot::HasResources() {
    gripTarget_ = FindGripPoint();
    if (gripTarget_) return true;
    const std::shared_ptr<TargetingModuleBase::Focus> focus = HeroFocus();
    return UserAttack::HasResources() && focus != nullptr && focus->FocusObject() != nullptr;
}

bool UserAlternateHookshot::SkipIfNoResources() { return FindGripPoint() == nullptr; }

// A grip shot costs nothing, as the test stops before SpendStamina. Otherwise a failed payment
// sets refused_, which makes PerformAttack do nothing should it still be called for this attack.
void UserAlternateHookshot::PreAttack(AttackTargetingData data) {
    UserAlternateAttack::PreAttack(data);
    cachedFocus = HeroFocus();
    focusedObject = cachedFocus != nullptr ? cachedFocus->FocusObject() : nullptr;
    refused_ = !gripTarget_ && !SpendStamina();
    if (refused_) CancelAttack();
}

void UserAlternateHookshot::CancelAttack() {
    UserAttack::CancelAttack();
    if (engine::Animator* controller = HeroAnimator()) controller->SetTrigger(kHookCancel);
}

engine::Transform* UserAlternateHookshot::AttachPoint() const {
    const HookRopeVFX* rope = hook.Get();
    return rope != nullptr ? rope->attachPoint.Get() : nullptr;
}

// The active ranged attack is switched together with the hook, so it stays disarmed from the throw
// until HookReturn brings the hook home.
void UserAlternateHookshot::SetArmed(bool armed) {
    disarmed = !armed;
    PlayerCharacter* hero = Character();
    PlayerAttacksManager* manager = hero != nullptr ? hero->attackManager.Get() : nullptr;
    if (UserRangedAttack* ranged = manager != nullptr ? manager->GetActiveRanged() : nullptr) ranged->disarmed = !armed;
}

void UserAlternateHookshot::PerformAttack() {
    PlayerCharacter* hero = Character();
    HookRopeVFX* rope = hook.Get();
    if (hero == nullptr || rope == nullptr || AttachPoint() == nullptr || refused_) return;
    // A hook still returning from the last attack would otherwise rearm the weapons and hide the
    // rope in the middle of this throw.
    if (CoroutineRunner* runner = CoroutineRunner::Instance().Get()) runner->StopCoroutineHandle(returnRoutine_);
    SetArmed(false);
    // Recorded once per hold. A second throw before PostAttack would read the already disabled
    // components and lose the states to restore.
    if (!holdingHero_) {
        holdingHero_ = true;
        engine::Collider* body = playerCharacterCollider.Get();
        playerCharacterColliderEnabled = body != nullptr && body->enabled();
        engine::NavMeshAgent* agent = hero->Agent();
        playerCharacterNavmeshAgentEnabled = agent != nullptr && agent->enabled();
        if (body != nullptr) body->SetEnabled(false);
        if (agent != nullptr) agent->SetEnabled(false);
    }
    hero->SetMovementLock(true);
    rope->gameObject().SetActive(true);
    rope->Attach();
    rope->ignoreControlPoint = false;
    // Ends an earlier flight or pull, and gives a dragged enemy its components back, before a new
    // one starts.
    StopRoutines();
    if (engine::Animator* controller = HeroAnimator()) {
        // A trigger stays set until a transition uses it, so one left from the previous throw
        // could fire in this one.
        controller->ResetTrigger(kHookCancel);
        controller->ResetTrigger(kHookPullSelf);
        controller->ResetTrigger(kHookPullBack);
    }
    engine::Ref<engine::GameObject> target;
    // The grip goes first and turns the hero towards it. An enemy comes from the focus cached in
    // PreAttack, not from the present one, and must still be alive.
    if (HookshotGripPoint* grip = gripTarget_.Get()) {
        target = &grip->gameObject();
        const engine::Vector3 toGrip = grip->transform().position() - hero->transform().position();
        hero->transform().SetRotation(engine::Quaternion::LookRotation(toGrip));
    } else if (gloam::Character* enemy = EnemyOf(focusedObject.Get()); enemy != nullptr && !enemy->IsDead()) {
        target = &enemy->gameObject();
    }
    if (!target) {
        CancelAttack();
        return;
    }
    hookRoutine_ = CoroutineRunner::Instance()->StartRoutine(HookRoutine(this, target));
    // Let go just when a flight was started; without a target the rope stays attached.
    rope->Detach();
}

// Flies the hook to the target, deals the damage and chooses the pull. The owner, the hook and the
// target may vanish during a wait, so they are tested again on each pass.
engine::Routine UserAlternateHookshot::HookRoutine(Self self, engine::Ref<engine::GameObject> target) {
    engine::Ref<gloam::Character> enemy = EnemyOf(target.Get());
    // Half the enemy's height along the target's up direction, so an enemy of height 2 is aimed at
    // 1 above its position. A target without an enemy is aimed at directly.
    const engine::Vector3 heightPoint = target->transform().up() * (enemy ? enemy->AgentHeight() * 0.5f : 0.0f);
    const engine::Vector3 aim = target->transform().position() + heightPoint;
    const engine::Vector3 v = aim - self->AttachPoint()->position();
    // The plane faces back towards the hero, one unit short of the aim. From an attach point at 0
    // to an aim at 10 it stands at 9, and the flight lasts while the hook is on the near side.
    const engine::Plane stop(-v.normalized(), aim - v.normalized());
    float elapsed = 0.0f;
    while (self && self->hook && stop.GetSide(self->hook->transform().position())) {
        // A target that dies or vanishes, or a flight that takes too long, lets the hook go.
        if (!target || (enemy && enemy->IsDead()) || elapsed > self->maxDragTime || self->AttachPoint() == nullptr) {
            self->FinishPull();
            co_return;
        }
        // Follows the target's present position, while the stop plane stays where it was set at
        // the start.
        const engine::Vector3 toward =
            (target->transform().position() + heightPoint - self->AttachPoint()->position()).normalized();
        self->hook->transform().SetPosition(self->hook->transform().position() +
                                            toward * (self->hookSpeed * engine::Time::deltaTime()));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // The flight is over, so its handle is dropped before damage is dealt: an attack ended by what
    // follows then cannot stop this routine while it runs.
    self->hookRoutine_ = {};
    // The loop may also end by crossing the plane in the same frame in which the target died.
    if (!target || (enemy && enemy->IsDead())) {
        self->FinishPull();
        co_return;
    }
    if (CameraShaker* shaker = CameraShaker::Instance().Get()) shaker->Shake(self->hookImpactShakeCSS.get());
    if (enemy) enemy->TakeDamage(self->GetDamage(), std::nullopt, 1.0f);
    const bool grip = target->GetComponent<HookshotGripPoint>() != nullptr;
    const bool immovable = target->GetComponent<ImmovableDescriptor>() != nullptr;
    engine::Animator* controller = self->HeroAnimator();
    // Anything without an ImmovableDescriptor is pulled to the hero, which needs a living enemy.
    // The damage just dealt may have killed it, hence the second test.
    if (!immovable) {
        if (!Alive(enemy)) {
            self->FinishPull();
            co_return;
        }
        if (controller != nullptr) controller->SetTrigger(kHookPullBack);
        self->pullRoutine_ = CoroutineRunner::Instance()->StartRoutine(EnemyPull(self, enemy, heightPoint));
        co_return;
    }
    PlayerCharacter* hero = self->Character();
    const engine::Vector3 heroAt = hero->transform().position();
    const engine::Vector3 targetAt = target->transform().position();
    if (controller != nullptr) controller->SetTrigger(kHookPullSelf);
    // A grip pulls the hero all the way whatever the path says. Other targets need a path that was
    // computed and is not partial.
    const bool computed = engine::NavMesh::CalculatePath(heroAt, targetAt, engine::NavMesh::AllAreas, self->dragPath);
    if (grip || (computed && self->dragPath.status() != engine::NavMeshPathStatus::PathPartial)) {
        self->pullRoutine_ = CoroutineRunner::Instance()->StartRoutine(
            HeroPull(self, target, heightPoint, enemy, false, targetAt));
    } else {
        // No full path: the straight line over the walkable area gives the point where the hero
        // has to stop.
        engine::NavMeshHit hit;
        engine::NavMesh::Raycast(heroAt, targetAt, hit, engine::NavMesh::AllAreas);
        self->pullRoutine_ = CoroutineRunner::Instance()->StartRoutine(
            HeroPull(self, target, heightPoint, enemy, true, hit.position));
    }
}

// Slows the dragged enemy for a short time. The buff's name is built from the object and the type:
// on an object named "Hook" it starts with "Hook (" and ends with ")Debuff".
void UserAlternateHookshot::AddDragSlow(gloam::Character& enemy) {
    PlayerCharacter* hero = Character();
    const std::string name = fmt::format("{}Debuff", gameObject().name + " (" + ShortTypeName(typeid(*this)) + ")");
    auto slow = std::make_shared<AnimatorSlowDebuff>();
    slow->name = name;
    slow->playerCharacterOwner = hero;
    slow->owner = hero;
    slow->target = &enemy;
    slow->stackingType = Buff::StackingType::UNIQUE;
    slow->duration = kDragSlowDuration;
    // A single modifier object serves both movement and animator speed.
    auto modifier = std::make_shared<StatModifier>(name, kDragSlowValue, ModifierType::Percentage, ModifierDuration::Temporary);
    slow->msMod = modifier;
    slow->animatorMod = modifier;
    enemy.debuffs->Add(slow);
}

// Drags the enemy in a straight line. Its collider, agent and obstacle are disabled so they do not
// hinder the direct position changes, and their states are kept in the owner so that
// RestoreDraggedEnemy can put them back even if this routine is stopped from outside.
engine::Routine UserAlternateHookshot::EnemyPull(Self self, engine::Ref<gloam::Character> enemy, engine::Vector3 heightPoint) {
    self->dragged_ = enemy;
    engine::Collider* body = enemy->GetComponent<engine::Collider>();
    engine::NavMeshAgent* agent = enemy->Agent();
    engine::NavMeshObstacle* obstacle = enemy->obstacle.Get();
    self->draggedCollider_ = body != nullptr && body->enabled();
    self->draggedAgent_ = agent != nullptr && agent->enabled();
    self->draggedObstacle_ = obstacle != nullptr && obstacle->enabled();
    if (body != nullptr) body->SetEnabled(false);
    if (agent != nullptr) agent->SetEnabled(false);
    if (obstacle != nullptr) obstacle->SetEnabled(false);
    PlayerCharacter* hero = self->Character();
    const engine::Vector3 away = (enemy->transform().position() - hero->transform().position()).normalized();
    // The plane stands 1.5 units from the hero on the enemy's side. An enemy at 6 is dragged until
    // it crosses 1.5; one already closer is not moved at all.
    self->distanceCheckerPlane = engine::Plane(away, hero->transform().position() + away * kPullStopDistance);
    self->AddDragSlow(*enemy);
    float elapsed = 0.0f;
    while (self && Alive(enemy) && self->distanceCheckerPlane.GetSide(enemy->transform().position())) {
        // Leaving the loop by time or by a lost hook still reaches FinishPull below, so the enemy
        // gets its components back.
        if (elapsed > self->maxDragTime || !self->Character() || !self->hook) break;
        hero = self->Character();
        const engine::Vector3 step = (hero->transform().position() - enemy->transform().position()).normalized() *
                                     (self->dragSpeed * engine::Time::deltaTime());
        enemy->transform().SetPosition(enemy->transform().position() + step);
        self->hook->transform().SetPosition(enemy->transform().position() + heightPoint);
        if (self->onDragTick) self->onDragTick(*hero, *enemy, step.magnitude());
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    self->FinishPull();
}

// Moves the hero towards the target, or towards hitPosition when partial is set. A full pull
// ignores hitPosition and follows the target as it moves.
engine::Routine UserAlternateHookshot::HeroPull(Self self, engine::Ref<engine::GameObject> target, engine::Vector3 heightPoint,
                                                engine::Ref<gloam::Character> enemy, bool partial, engine::Vector3 hitPosition) {
    PlayerCharacter* hero = self->Character();
    const engine::Vector3 heroAt = hero->transform().position();
    const engine::Vector3 towardTarget = (target->transform().position() - heroAt).normalized();
    // With the hero at 0 and the target at 10, a full pull ends past 8.5. A partial one whose
    // walkable line breaks off at 6 ends past 5.9.
    const engine::Vector3 stopAt = partial ? hitPosition - towardTarget * kPartialPullStopDistance
                                           : target->transform().position() - towardTarget * kPullStopDistance;
    self->distanceCheckerPlane = engine::Plane(-towardTarget, stopAt);
    if (self->hook) self->hook->ignoreControlPoint = true;
    float elapsed = 0.0f;
    while (self && target && self->Character() && self->distanceCheckerPlane.GetSide(self->Character()->transform().position())) {
        if ((enemy && enemy->IsDead()) || elapsed > self->maxDragTime || !self->hook) break;
        hero = self->Character();
        const engine::Vector3 goal = partial ? hitPosition : target->transform().position();
        const engine::Vector3 from = hero->transform().position();
        // MoveTowards does not go beyond the goal, so the last step may be shorter than speed
        // times frame time. The tick below therefore reports the distance really covered.
        const engine::Vector3 to = engine::Vector3::MoveTowards(from, goal, self->dragSpeed * engine::Time::deltaTime());
        hero->transform().SetPosition(to);
        self->hook->transform().SetPosition(target->transform().position() + heightPoint);
        if (!partial && enemy && self->onDragTick) self->onDragTick(*hero, *enemy, engine::Vector3::Distance(from, to));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    self->FinishPull();
}

void UserAlternateHookshot::FinishPull() {
    // This routine is ending by itself: the attack's end must not stop it from under its own feet.
    hookRoutine_ = {};
    pullRoutine_ = {};
    // Done before the completion is raised, so the enemy is whole again when listeners run.
    RestoreDraggedEnemy();
    if (engine::Animator* controller = HeroAnimator()) controller->SetTrigger(kHookCancel);
    RaiseCompleted();
}

// dragged_ is cleared first, which makes a second call harmless: both FinishPull and StopRoutines
// come through here. A destroyed enemy is skipped.
void UserAlternateHookshot::RestoreDraggedEnemy() {
    gloam::Character* enemy = dragged_.Get();
    dragged_ = nullptr;
    if (enemy == nullptr) return;
    if (auto* body = enemy->GetComponent<engine::Collider>()) body->SetEnabled(draggedCollider_);
    if (engine::NavMeshAgent* agent = enemy->Agent()) agent->SetEnabled(draggedAgent_);
    if (engine::NavMeshObstacle* obstacle = enemy->obstacle.Get()) obstacle->SetEnabled(draggedObstacle_);
}

// The handles are dropped and the enemy is restored even when no runner is left to stop the
// routines.
void UserAlternateHookshot::StopRoutines() {
    CoroutineRunner* runner = CoroutineRunner::Instance().Get();
    if (runner != nullptr) {
        runner->StopCoroutineHandle(hookRoutine_);
        runner->StopCoroutineHandle(pullRoutine_);
    }
    hookRoutine_ = {};
    pullRoutine_ = {};
    RestoreDraggedEnemy();
}

void UserAlternateHookshot::PostAttack() {
    UserAlternateAttack::PostAttack();
    // An attack ended early (cancelled, interrupted) takes its hook and pull with it.
    StopRoutines();
    // Started after StopRoutines, so no flight or pull moves the hook at the same time. The return
    // has its own handle and outlives the attack.
    if (hook) returnRoutine_ = CoroutineRunner::Instance()->StartRoutine(HookReturn(this));
    PlayerCharacter* hero = Character();
    // holdingHero_ tells that PerformAttack recorded the states. An attack that ended before its
    // throw leaves the collider and the agent alone.
    if (hero != nullptr && holdingHero_) {
        if (engine::Collider* body = playerCharacterCollider.Get()) body->SetEnabled(playerCharacterColliderEnabled);
        if (engine::NavMeshAgent* agent = hero->Agent()) agent->SetEnabled(playerCharacterNavmeshAgentEnabled);
    }
    holdingHero_ = false;
    if (hero != nullptr) hero->SetMovementLock(false);
    // Puts back the focus the attack began with, provided its object still exists.
    if (focusedObject) {
        if (TargetingModuleBase* targeting = hero != nullptr ? hero->ActiveTargetingModule() : nullptr) {
            targeting->SetCurrentFocus(cachedFocus);
        }
    }
    gripTarget_ = nullptr;
}

// Brings the hook back after the attack has ended. If the hook or its attach point disappears on
// the way the loop ends too, and the weapons are still rearmed.
engine::Routine UserAlternateHookshot::HookReturn(Self self) {
    while (self && self->hook && self->AttachPoint() != nullptr) {
        engine::Transform& hookAt = self->hook->transform();
        const engine::Vector3 home = self->AttachPoint()->position();
        if ((hookAt.position() - home).sqrMagnitude() <= kReturnSqrDistance) break;
        // Covers a share of the remaining way each frame: 0.16 of it at 0.016 seconds. The cap of
        // 1 makes a frame of 0.1 seconds or longer land exactly at home.
        hookAt.SetPosition(engine::Vector3::Lerp(hookAt.position(), home, std::min(1.0f, engine::Time::deltaTime() * 10.0f)));
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    self->SetArmed(true);
    if (HookRopeVFX* rope = self->hook.Get()) {
        rope->Attach();
        rope->gameObject().SetActive(false);
        rope->ignoreControlPoint = false;
    }
}

void UserAlternateHookshot::Reflect(engine::Fields<UserAlternateHookshot>& fields) {
    fields.Base<UserAlternateAttack>();
    fields.Field("hookSpeed", &UserAlternateHookshot::hookSpeed);
    fields.Field("dragSpeed", &UserAlternateHookshot::dragSpeed);
    fields.Field("hook", &UserAlternateHookshot::hook);
    fields.Field("hookImpactShakeCSS", &UserAlternateHookshot::hookImpactShakeCSS);
    fields.Field("maxDragTime", &UserAlternateHookshot::maxDragTime);
}

}  // namespace gloam
