/*
 * Moves an enemy about by teleports between points it shares with others. SetupStateMachine builds
 * the states and their conditions; the conditions only ask whether a point is free, and the
 * teleport states later call back to draw again and claim one. A claim is recorded on both sides,
 * in currentLocator here and in the locator's occupant, so a teleport goes through Claim and
 * giving a point up goes through ReleaseLocator. The starting point is chosen in SetupStateMachine
 * and occupied afterwards in PostStart.
 */
#include "game/enemies/ChameleonCharacter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Renderer.h"
#include "game/enemies/ChameleonTeleportLocator.h"
#include "game/enemies/CrossfadeTeleportState.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyParabolicRangedAttack.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MissingComponent.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "game/foundation/ListExtensions.h"

namespace gloam {

// Compares the angle between the transform's forward and the line to the hero, so angleOfAttack is
// the half-width of the cone. A hero 45 degrees off forward has a cosine of about 0.707, which
// acos turns back into 45: inside for an angleOfAttack of 60, outside for 30.
bool ChameleonCharacter::IsInSight(const engine::Transform& lookFrom) const {
    engine::Transform* hero = PlayerTransform();
    if (hero == nullptr) return false;
    const engine::Vector3 toHero = hero->position() - lookFrom.position();
    // A hero standing on the point has no direction from it.
    if (toHero.sqrMagnitude() <= 1e-12f) return false;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // a hero straight ahead would count as out of sight.
    const float cosine = std::clamp(engine::Vector3::Dot(lookFrom.forward(), toHero.normalized()), -1.0f, 1.0f);
    return std::acos(cosine) * (180.0f / 3.14159265f) <= angleOfAttack;
}

// Collects the points this chameleon could go to and picks one at random. With A its own, B
// occupied and C and D free, only C and D are put to keep. Nothing is reserved, so two calls may
// give different points, and callers take null to mean there is nowhere to go.
template <class Keep>
ChameleonTeleportLocator* ChameleonCharacter::DrawLocator(Keep keep) const {
    std::vector<ChameleonTeleportLocator*> rollPositions;
    for (const engine::Ref<ChameleonTeleportLocator>& point : possiblePositions) {
        ChameleonTeleportLocator* locator = point.Get();
        if (locator == nullptr || locator == currentLocator.Get() || locator->isOccupied) continue;
        if (keep(*locator)) rollPositions.push_back(locator);
    }
    return ListExtensions::GetRandom(rollPositions);
}

// Both tests are made from the point, not from where the chameleon stands now. Without a hero
// there is no such point.
ChameleonTeleportLocator* ChameleonCharacter::GetPotentialAgressiveTeleportLocator() const {
    engine::Transform* hero = PlayerTransform();
    if (hero == nullptr) return nullptr;
    const engine::Vector3 heroPosition = hero->position();
    return DrawLocator([this, heroPosition](ChameleonTeleportLocator& locator) {
        return IsInSight(locator.SelfTransform()) &&
               engine::Vector3::Distance(locator.transform().position(), heroPosition) <= _rangedAttackRange;
    });
}

ChameleonTeleportLocator* ChameleonCharacter::GetPotentialRandomTeleportLocator() const {
    return DrawLocator([](ChameleonTeleportLocator&) { return true; });
}

// A failed draw returns before anything changes, so the chameleon keeps its present point.
// Otherwise the old point is released first, because ReleaseLocator works on currentLocator, which
// is then overwritten. Occupy gets false: the point is only marked, and the move is left to the
// user of the returned transform.
engine::Transform* ChameleonCharacter::Claim(ChameleonTeleportLocator* drawn) {
    if (drawn == nullptr) return nullptr;
    ReleaseLocator();
    currentLocator = drawn;
    drawn->Occupy(this, false);
    return &drawn->SelfTransform();
}

engine::Transform* ChameleonCharacter::GetAgressiveTeleportTransform() { return Claim(GetPotentialAgressiveTeleportLocator()); }

engine::Transform* ChameleonCharacter::GetRandomTeleportTransform() { return Claim(GetPotentialRandomTeleportLocator()); }

// Frees the point only while this chameleon is still its occupant, so one since taken by another
// is left alone. currentLocator is kept; a repeated call, as on death and then on destruction,
// finds the occupant gone and does nothing.
void ChameleonCharacter::ReleaseLocator() {
    ChameleonTeleportLocator* held = currentLocator.Get();
    if (held != nullptr && held->occupant.Get() == this) held->Unoccupy();
}

// Replaces the list of points with the locators found on the given objects, skipping missing
// objects and those without a locator. Ending up with no points throws, and the former list is
// already cleared by then.
void ChameleonCharacter::AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    possiblePositions.clear();
    for (const engine::Ref<engine::GameObject>& object : objects) {
        engine::GameObject* point = object.Get();
        if (auto* locator = point != nullptr ? point->GetComponent<ChameleonTeleportLocator>() : nullptr) {
            possiblePositions.emplace_back(locator);
        }
    }
    if (possiblePositions.empty()) throw std::invalid_argument("ADDITIONAL SETUP FAILED");
    if (ChameleonTeleportLocator* held = currentLocator.Get()) held->Occupy(this, true);
    EnemyCharacter::AdditionalSetup(objects);
}

void ChameleonCharacter::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) {
    EnemyCharacter::TakeDamage(std::move(dmg), std::move(pushbackData), xpGainMultiplier);
    // A dead chameleon gives its point back, so the others can still use it.
    if (IsDead()) ReleaseLocator();
}

void ChameleonCharacter::OnDestroy() {
    ReleaseLocator();
    EnemyCharacter::OnDestroy();
}

// Needs SetupStateMachine to have run, as that sets both the flag and currentLocator. With the
// flag set, the points are expected from AdditionalSetup instead.
void ChameleonCharacter::PostStart() {
    if (AdditionalSetupNeeded) return;
    if (ChameleonTeleportLocator* first = currentLocator.Get()) first->Occupy(this, true);
}

void ChameleonCharacter::SetupStateMachine() {
    if (!possiblePositions.empty()) {
        currentLocator = possiblePositions.front();
    } else {
        AdditionalSetupNeeded = true;
    }
    std::vector<std::shared_ptr<engine::Material>> materials;
    if (engine::GameObject* body = model.Get()) {
        for (engine::Renderer* renderer : body->GetComponentsInChildren<engine::Renderer>()) {
            for (const auto& material : renderer->materials()) materials.push_back(material);
        }
    }
    // The ranges are copied once, so a later change to either component does not reach the
    // conditions below.
    _meleeAttackRange = RequireComponent<EnemyMeleeAttack>(*this, "EnemyMeleeAttack").meleeRange;
    _rangedAttackRange = RequireComponent<EnemyParabolicRangedAttack>(*this, "EnemyParabolicRangedAttack").maxRange;

    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& idle = machine.Make<IdleState>(*this, false);
    auto& meleeAttackOnce = machine.Make<MeleeAttackOnceState>(*this, dispatcher);
    auto& shot = machine.Make<RangedAttackState>(*this, dispatcher, Player);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    auto& quietHurt = machine.Make<TakeDamageState>(*this, 0.0f, false);
    auto& aimedTeleport = machine.Make<CrossfadeTeleportState>(*this, [this] { return GetAgressiveTeleportTransform(); },
                                                               teleportDuration, invulnerableDuration, materials);
    auto& randomTeleport = machine.Make<CrossfadeTeleportState>(*this, [this] { return GetRandomTeleportTransform(); },
                                                                teleportDuration, invulnerableDuration, materials);
    auto& postShotWait = machine.Make<StayState>(*this, postRangedAttackWaitDuration);
    auto& preRandomWait = machine.Make<StayState>(*this, preRandomChangePositionWaitDuration);
    auto& preTargetWait = machine.Make<StayState>(*this, preTargetChangePositionWaitDuration);

    auto freeRandom = [this] { return GetPotentialRandomTeleportLocator() != nullptr; };
    auto freeAimed = [this] { return GetPotentialAgressiveTeleportLocator() != nullptr; };
    auto canAttackMelee = [this, &meleeAttackOnce] {
        return DistanceToPlayer() <= _meleeAttackRange && meleeAttackOnce.AttackFinished() && !IsPlayerDead();
    };
    auto canAttackRanged = [this] { return DistanceToPlayer() <= _rangedAttackRange && IsPlayerVisible() && !IsPlayerDead(); };
    auto meleeFinished = [this] {
        MeleeAttackOnceState* attacking = CurrentAs<MeleeAttackOnceState>();
        return attacking != nullptr && attacking->AttackFinished();
    };
    auto rangedFinished = [this] {
        RangedAttackState* attacking = CurrentAs<RangedAttackState>();
        return attacking != nullptr && attacking->AttackFinished();
    };
    // Three StayStates exist, so the type alone cannot tell which wait is running; comparing
    // addresses does. The captured reference stays good after this lambda returns because it names
    // the state itself.
    auto waitComplete = [this](StayState& wait) {
        return [this, &wait] { return StateMachine.GetCurrentState() == &wait && wait.StayComplete(); };
    };
    auto teleportFinished = [this] {
        TeleportState* teleporting = CurrentAs<TeleportState>();
        return teleporting != nullptr && teleporting->TeleportFinished();
    };
    auto damageProcessed = [this] {
        TakeDamageState* taking = CurrentAs<TakeDamageState>();
        return taking != nullptr && taking->DamageProcessed();
    };
    // Keeps copies of both conditions and stops at a false first one, so a point search placed
    // second runs only when it matters.
    auto both = [](gloam::StateMachine::Predicate first, gloam::StateMachine::Predicate second) {
        return [first, second] { return first() && second(); };
    };
    auto negate = [](gloam::StateMachine::Predicate condition) { return [condition] { return !condition(); }; };
    auto canSeePlayer = [this] { return IsPlayerVisible(); };

    At(idle, meleeAttackOnce, canAttackMelee);
    // This pair splits on whether a point is free, so just one of the two holds once the swing is
    // over, whatever order they are tested in.
    At(meleeAttackOnce, randomTeleport, both(meleeFinished, freeRandom));
    At(meleeAttackOnce, idle, both(meleeFinished, negate(freeRandom)));
    At(idle, shot, canAttackRanged);
    At(shot, postShotWait, rangedFinished);
    At(postShotWait, idle, waitComplete(postShotWait));
    At(idle, preTargetWait, both(canSeePlayer, freeAimed));
    // The point is looked for again after the wait, since the hero may have moved or another
    // chameleon may have claimed it; with none left it goes back to idle.
    At(preTargetWait, aimedTeleport, both(waitComplete(preTargetWait), freeAimed));
    At(preTargetWait, idle, both(waitComplete(preTargetWait), negate(freeAimed)));
    // Excludes the aimed wait above: from idle, a random move is prepared only when no aimed point
    // is free.
    At(idle, preRandomWait, both(both(canSeePlayer, negate(freeAimed)), freeRandom));
    At(preRandomWait, randomTeleport, both(waitComplete(preRandomWait), freeRandom));
    At(preRandomWait, idle, both(waitComplete(preRandomWait), negate(freeRandom)));
    At(randomTeleport, idle, teleportFinished);
    At(aimedTeleport, idle, teleportFinished);
    At(hurt, randomTeleport, both(damageProcessed, freeRandom));
    At(hurt, idle, both(damageProcessed, negate(freeRandom)));
    At(quietHurt, randomTeleport, both(damageProcessed, freeRandom));
    At(quietHurt, idle, both(damageProcessed, negate(freeRandom)));
    // Interruptible picks the flinch, so these two conditions never hold together. Either flinch
    // then leads to a random teleport, or to idle when no point is free.
    machine.AddAnyTransition(hurt, [this] { return DamageTaken && Interruptible; });
    machine.AddAnyTransition(quietHurt, [this] { return DamageTaken && !Interruptible; });
    machine.SetState(idle);
}

// currentLocator is not registered; setup takes it from the front of possiblePositions.
void ChameleonCharacter::Reflect(engine::Fields<ChameleonCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("takeDamageDuration", &ChameleonCharacter::takeDamageDuration);
    fields.Field("possiblePositions", &ChameleonCharacter::possiblePositions);
    fields.Field("teleportDuration", &ChameleonCharacter::teleportDuration);
    fields.Field("invulnerableDuration", &ChameleonCharacter::invulnerableDuration);
    fields.Field("postRangedAttackWaitDuration", &ChameleonCharacter::postRangedAttackWaitDuration);
    fields.Field("preRandomChangePositionWaitDuration", &ChameleonCharacter::preRandomChangePositionWaitDuration);
    fields.Field("preTargetChangePositionWaitDuration", &ChameleonCharacter::preTargetChangePositionWaitDuration);
    fields.Field("model", &ChameleonCharacter::model);
    fields.Field("angleOfAttack", &ChameleonCharacter::angleOfAttack);
}

}  // namespace gloam
