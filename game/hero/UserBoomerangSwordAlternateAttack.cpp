/*
 * Detaches the hero's sword, drives it through the world with coroutines and puts it back in the
 * hand. PerformAttack saves the holder's parent and local pose, disarms the swords and starts
 * ThrowRoutine, which picks a destination, awaits Flight for it and for any bounces, then awaits
 * Return, which leads to CatchSword. Flight and Return move the holder frame by frame and call
 * DealDamage, which borrows its damage from the hero's active melee attack. These steps share two
 * sets of damaged ids. The routines are static and hold a Ref, checked again after a wait because
 * the attack or the holder may be gone.
 */
#include "game/hero/UserBoomerangSwordAlternateAttack.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Waits.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/combat/CombatUtility.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserMeleeAttack.h"

namespace gloam {
namespace {

// Applied to the sword model alone; the hit radius comes from AoE and does not grow with it.
constexpr float kThrownSwordScale = 1.6f;
// Squared distance under which the returning sword counts as caught.
constexpr float kCaughtSqrDistance = 1e-6f;

// The damaged sets keep ids instead of pointers, so the entry of a unit destroyed during the throw
// cannot dangle.
template <class T>
std::uint64_t IdOf(T& unit) {
    return engine::Ref<T>(&unit).ToId();
}

// A null unit gives null, since dynamic_cast passes null through, so the result of a search that
// found nothing can be handed straight in.
gloam::Character* EnemyOf(gloam::Character* unit) { return dynamic_cast<IEnemy*>(unit) != nullptr ? unit : nullptr; }

}  // namespace

void UserBoomerangSwordAlternateAttack::PerformAttack() {
    engine::Transform* holder = swordHolder.Get();
    // The holder is tested first so that a missing one costs no stamina.
    if (holder == nullptr || !SpendStamina()) return;
    ClearDamaged();
    // Detaching changes what the local values are measured from, so the pose is saved first;
    // CatchSword needs it relative to the hand.
    rememberedParent_ = holder->parent();
    rememberedLocalPosition_ = holder->localPosition();
    rememberedLocalRotation_ = holder->localRotation();
    rememberedLocalScale_ = holder->localScale();
    holder->SetParent(nullptr, true);
    if (engine::Transform* model = defaultSword.Get()) model->SetLocalScale(engine::Vector3::one() * kThrownSwordScale);
    // Keeps the heading and drops pitch and roll, so the spin about the world up axis starts from
    // a level holder.
    holder->SetRotation(engine::Quaternion::Euler(0.0f, holder->eulerAngles().y, 0.0f));
    thrown_ = true;
    SetSwordsDisarmed(true);
    CoroutineRunner::Instance()->StartRoutine(ThrowRoutine(this));
}

// This attack's own flag changes in either case, the melee attacks' flags only with
// disarmsMeleeWhileActive. That option is read at the throw and again at the catch, so it must
// keep its value in between for the melee attacks to be armed again.
void UserBoomerangSwordAlternateAttack::SetSwordsDisarmed(bool disarmedNow) {
    disarmed = disarmedNow;
    if (!disarmsMeleeWhileActive) return;
    PlayerCharacter* hero = Character();
    PlayerAttacksManager* manager = hero != nullptr ? hero->attackManager.Get() : nullptr;
    if (manager == nullptr) return;
    for (UserMeleeAttack* melee : manager->GetAllMeleeAttacks()) melee->disarmed = disarmedNow;
}

// The caller must have checked swordHolder, which is dereferenced here. The probe starts 50 above
// the point maxDistance ahead and reaches 100 down. With a level forward, the sword 1 above flat
// ground and a maxDistance of 9, the aim point is 9 ahead and 0.5 above the ground, so the throw
// dips slightly. If no ground is found, the throw goes along plain forward.
engine::Vector3 UserBoomerangSwordAlternateAttack::GetDirection() {
    PlayerCharacter* hero = Character();
    const engine::Vector3 forward = (hero != nullptr ? hero->transform() : transform()).forward();
    const engine::Vector3 from = swordHolder->position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from + forward * maxDistance + engine::Vector3(0.0f, 50.0f, 0.0f), engine::Vector3::down(),
                                 hit, 100.0f, groundLayer)) {
        return (hit.point + engine::Vector3(0.0f, 0.5f, 0.0f) - from).normalized();
    }
    return forward.normalized();
}

engine::Routine UserBoomerangSwordAlternateAttack::ThrowRoutine(engine::Ref<UserBoomerangSwordAlternateAttack> self) {
    if (!self || !self->swordHolder) co_return;
    engine::Vector3 from = self->swordHolder->position();
    const engine::Vector3 dir = self->GetDirection();
    engine::Vector3 to = from + dir * self->maxDistance;
    engine::RaycastHit wall;
    // Stops the sword one hit radius short of the wall: with an AoE of 2 and a wall 5 away, the
    // leg ends at 4.
    if (engine::Physics::Raycast(from, dir, wall, self->maxDistance, self->levelEnvironmentLayer)) {
        to = wall.point - dir * (self->AoE * 0.5f);
    }
    self->destinationEnemy_ = nullptr;
    self->destinationBreakable_ = nullptr;
    const std::shared_ptr<TargetingModuleBase::Focus> focus = self->HeroFocus();
    // A focus replaces the destination found above, wall limit included. It gives the direction,
    // not the length: with a maxDistance of 9, a focus 3 away is passed and the leg ends 9 out.
    if (engine::GameObject* focusObject = focus != nullptr ? focus->FocusObject() : nullptr) {
        to = from + (focusObject->transform().position() + engine::Vector3(0.0f, 0.5f, 0.0f) - from).normalized() *
                        self->maxDistance;
        (focus->IsBreakableObject() ? self->destinationBreakable_ : self->destinationEnemy_) = focusObject;
    }
    const float searchRadius = self->bounceAoE * 0.5f;
    // The first throw is count 0, so a bounceCount of 2 allows up to three flights. Enemies are
    // tried before breakables, and finding neither ends the loop early. After the last allowed
    // flight a next target may still be picked, but it is not flown to.
    for (int count = 0; count <= self->bounceCount; ++count) {
        co_await Flight(self, from, to);
        // Flight also returns early when the attack or the holder is gone, so both are tested
        // again before use.
        if (!self || !self->swordHolder) co_return;
        // destinationEnemy_ keeps its value while the sword visits breakables, so the search is
        // still handed the last enemy aimed at.
        const gloam::Character* lastEnemy =
            self->destinationEnemy_ ? self->destinationEnemy_->GetComponent<gloam::Character>() : nullptr;
        if (gloam::Character* next = EnemyOf(CombatUtility::GetRandomUnitInRadius<gloam::Character>(to, searchRadius, lastEnemy,
                                                                                      CombatUtility::CharacterLayer))) {
            from = to;
            to = next->transform().position() + engine::Vector3(0.0f, 0.5f, 0.0f);
            self->destinationEnemy_ = &next->gameObject();
            continue;
        }
        const BreakableObject* lastBreakable =
            self->destinationBreakable_ ? self->destinationBreakable_->GetComponent<BreakableObject>() : nullptr;
        BreakableObject* crate = CombatUtility::GetRandomUnitInRadius<BreakableObject>(to, searchRadius, lastBreakable,
                                                                                        CombatUtility::BreakablesLayer);
        if (crate == nullptr) break;
        from = to;
        to = crate->transform().position() + engine::Vector3(0.0f, 0.5f, 0.0f);
        self->destinationBreakable_ = &crate->gameObject();
    }
    co_await Return(self);
}

engine::Routine UserBoomerangSwordAlternateAttack::Flight(engine::Ref<UserBoomerangSwordAlternateAttack> self,
                                                          engine::Vector3 from, engine::Vector3 to) {
    // At the default speed a leg of 9 takes 9 / 22, about 0.41 seconds.
    const float duration = engine::Vector3::Distance(from, to) / self->throwSpeed;
    for (float counter = 0.0f; counter <= duration; counter += engine::Time::deltaTime()) {
        if (!self || !self->swordHolder) co_return;
        // A leg of zero length still gets one pass, with counter and duration both 0; the test
        // avoids dividing 0 by 0.
        self->swordHolder->SetPosition(engine::Vector3::Lerp(from, to, duration > 0.0f ? counter / duration : 1.0f));
        self->Spin();
        self->DealDamage(self->throwScaling);
        co_await engine::NextFrame{};
    }
    if (!self || !self->swordHolder) co_return;
    // Frame steps seldom land exactly on duration, so the end point is set outright. Clearing the
    // sets then lets units struck on the way in be hit again during the stay.
    self->swordHolder->SetPosition(to);
    self->ClearDamaged();
    float tick = 0.0f;
    // The first hit of the stay comes after a full dotInterval: a stay of 2 seconds with an
    // interval of 1 gives hits near 1 and 2 seconds.
    for (float counter = 0.0f; counter <= self->destinationStayDuration;) {
        self->Spin();
        const float step = engine::Time::deltaTime();
        counter += step;
        tick += step;
        // Keeps the cadence of the hits whatever the frame time.
        if (tick >= self->dotInterval) {
            // Carries the excess over: with an interval of 1 and frames of 0.4, the hit at 1.2
            // leaves 0.2, so the next comes at 2.0 and not 2.2. A single frame gives at most one
            // hit, however long it is.
            tick -= self->dotInterval;
            self->DealDamage(self->stayScaling);
            self->ClearDamaged();
        }
        co_await engine::NextFrame{};
        if (!self || !self->swordHolder) co_return;
    }
}

engine::Routine UserBoomerangSwordAlternateAttack::Return(engine::Ref<UserBoomerangSwordAlternateAttack> self) {
    while (self && self->swordHolder) {
        // Computed anew each frame because the hand moves with the hero while the sword is on its
        // way.
        const std::optional<engine::Vector3> rest = self->RestPosition();
        if (!rest) co_return;
        engine::Transform& holder = *self->swordHolder;
        // MoveTowards does not overshoot its target, so the sword can settle within the catch
        // distance, whose square of 1e-6 means 0.001 units.
        holder.SetPosition(engine::Vector3::MoveTowards(holder.position(), *rest, self->returnSpeed * engine::Time::deltaTime()));
        self->Spin();
        self->DealDamage(self->returnScaling);
        if ((holder.position() - *rest).sqrMagnitude() <= kCaughtSqrDistance) break;
        co_await engine::NextFrame{};
    }
    // Also reached when the holder has vanished; CatchSword then skips the pose but still arms the
    // swords again.
    if (self) self->CatchSword();
}

std::optional<engine::Vector3> UserBoomerangSwordAlternateAttack::RestPosition() const {
    const engine::Transform* parent = rememberedParent_.Get();
    if (parent == nullptr) return std::nullopt;
    return parent->TransformPoint(rememberedLocalPosition_);
}

void UserBoomerangSwordAlternateAttack::CatchSword() {
    ClearDamaged();
    if (engine::Transform* holder = swordHolder.Get()) {
        // The saved pose is relative to the hand, so the parent goes back first and the local
        // values follow.
        holder->SetParent(rememberedParent_.Get(), false);
        holder->SetLocalPosition(rememberedLocalPosition_);
        holder->SetLocalRotation(rememberedLocalRotation_);
        holder->SetLocalScale(rememberedLocalScale_);
    }
    // Goes back to a scale of one and not to a remembered scale, so the model has to be authored
    // at one.
    if (engine::Transform* model = defaultSword.Get()) model->SetLocalScale(engine::Vector3::one());
    thrown_ = false;
    SetSwordsDisarmed(false);
}

// Needs a live swordHolder, which the routines test before the call. At -2200 degrees per second,
// a frame of 0.02 seconds turns it by -44 degrees.
void UserBoomerangSwordAlternateAttack::Spin() {
    swordHolder->Rotate(engine::Vector3(0.0f, spinRate * engine::Time::deltaTime(), 0.0f), engine::Space::World);
}

void UserBoomerangSwordAlternateAttack::ClearDamaged() {
    alreadyDamagedEnemies.clear();
    alreadyDamagedBreakables.clear();
}

// Runs once per frame in flight and on the return, where the sets limit a unit to one hit per leg,
// and once per interval during the stay. With no active melee attack or no holder, it returns
// before marking anything as hit.
void UserBoomerangSwordAlternateAttack::DealDamage(SwordScaling scaling) {
    PlayerCharacter* hero = Character();
    PlayerAttacksManager* manager = hero != nullptr ? hero->attackManager.Get() : nullptr;
    UserMeleeAttack* melee = manager != nullptr ? manager->GetActiveMelee() : nullptr;
    engine::Transform* holder = swordHolder.Get();
    if (melee == nullptr || holder == nullptr) return;
    const engine::Vector3 at = holder->position();
    const float radius = AoE * 0.5f;
    // Called per unit. Amount is scaled in place, so GetDamage has to hand out a fresh object each
    // time or the multiplier would build up.
    auto prepare = [&] {
        std::shared_ptr<Damage> dmg = melee->GetDamage();
        dmg->ShakeCss = overrideShakeCSS;
        dmg->AttackType = AttackType::Alternate;
        dmg->Amount *= scaling.damageMultiplier;
        return dmg;
    };
    for (gloam::Character* unit : CombatUtility::GetAllUnitsInRadius<gloam::Character>(at, radius, CombatUtility::CharacterLayer)) {
        gloam::Character* enemy = EnemyOf(unit);
        // insert reports whether the id was new, so this tests and marks the enemy in one step.
        if (enemy == nullptr || !alreadyDamagedEnemies.insert(IdOf(*enemy)).second) continue;
        std::shared_ptr<Damage> dmg = prepare();
        // Passes no pushback, and a plain 1.0 where a melee hit passes XpGainModifier().
        enemy->TakeDamage(dmg, std::nullopt, 1.0f);
        melee->AdditionalHitEffect(*enemy, dmg, scaling.chanceMultiplier);
    }
    for (BreakableObject* crate : CombatUtility::GetAllUnitsInRadius<BreakableObject>(at, radius, CombatUtility::BreakablesLayer)) {
        if (!alreadyDamagedBreakables.insert(IdOf(*crate)).second) continue;
        crate->TakeDamage(prepare());
    }
}

void UserBoomerangSwordAlternateAttack::SwordScaling::Reflect(engine::Fields<SwordScaling>& fields) {
    fields.Field("damageMultiplier", &SwordScaling::damageMultiplier);
    fields.Field("chanceMultiplier", &SwordScaling::chanceMultiplier);
}

// Registers the tunable fields; the saved pose, the destinations, the damaged ids and thrown_ are
// runtime state and stay out.
void UserBoomerangSwordAlternateAttack::Reflect(engine::Fields<UserBoomerangSwordAlternateAttack>& fields) {
    fields.Base<UserAlternateAttack>();
    fields.Field("disarmsMeleeWhileActive", &UserBoomerangSwordAlternateAttack::disarmsMeleeWhileActive);
    fields.Field("overrideShakeCSS", &UserBoomerangSwordAlternateAttack::overrideShakeCSS);
    fields.Field("AoE", &UserBoomerangSwordAlternateAttack::AoE);
    fields.Field("defaultSword", &UserBoomerangSwordAlternateAttack::defaultSword);
    fields.Field("swordHolder", &UserBoomerangSwordAlternateAttack::swordHolder);
    fields.Field("groundLayer", &UserBoomerangSwordAlternateAttack::groundLayer);
    fields.Field("levelEnvironmentLayer", &UserBoomerangSwordAlternateAttack::levelEnvironmentLayer);
    fields.Field("maxDistance", &UserBoomerangSwordAlternateAttack::maxDistance);
    fields.Field("throwSpeed", &UserBoomerangSwordAlternateAttack::throwSpeed);
    fields.Field("returnSpeed", &UserBoomerangSwordAlternateAttack::returnSpeed);
    fields.Field("spinRate", &UserBoomerangSwordAlternateAttack::spinRate);
    fields.Field("throwScaling", &UserBoomerangSwordAlternateAttack::throwScaling);
    fields.Field("dotInterval", &UserBoomerangSwordAlternateAttack::dotInterval);
    fields.Field("destinationStayDuration", &UserBoomerangSwordAlternateAttack::destinationStayDuration);
    fields.Field("stayScaling", &UserBoomerangSwordAlternateAttack::stayScaling);
    fields.Field("returnScaling", &UserBoomerangSwordAlternateAttack::returnScaling);
    fields.Field("bounceCount", &UserBoomerangSwordAlternateAttack::bounceCount);
    fields.Field("bounceAoE", &UserBoomerangSwordAlternateAttack::bounceAoE);
}

}  // namespace gloam
