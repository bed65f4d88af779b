/*
 * Runs a two-phase enemy: TakeDamage sets _gunBroken once hit points fall below a share, and that
 * flag picks the phase in Update, in the charge range and in the state machine. SetupStateMachine
 * builds the states of both phases and the conditions that join them. Update advances two timers,
 * the conditions compare them with drawn cooldowns, and SpawnDone and FrenzyAttackDone restart
 * them when the matching event arrives. Those handlers listen only between HookToOtherEnemyEvents
 * and UnhookOtherEnemyEvents.
 */
#include "game/enemies/GrandpaRatCharacter.h"

#include <limits>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/ChargeAttackState.h"
#include "game/enemies/EnemyChargeAttack.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/FrenzyAttackState.h"
#include "game/levels/ISpawnerObject.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MissingComponent.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/SpawnEnemiesState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

bool GrandpaRatCharacter::HasSpawner() const {
    engine::GameObject* object = spawner.Get();
    return object != nullptr && object->GetComponent<ISpawnerObject>() != nullptr;
}

void GrandpaRatCharacter::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData,
                                     float xpGainMultiplier) {
    EnemyCharacter::TakeDamage(std::move(dmg), std::move(pushbackData), xpGainMultiplier);
    const float full = hitPoints.maxValue();
    // The share must be strictly below the limit: with 200 hit points and a limit of 50, 100 left
    // gives 50 and the gun holds, while 99 left gives 49.5 and it breaks. A maximum of zero or
    // less leaves early, which also avoids a division by zero.
    if (full <= 0.0f || hpPercentageForGunBreak <= hitPoints.currentValue() / full * 100.0f) return;
    // Nothing here sets this back, so healing above the limit does not return the rat to its armed
    // phase.
    _gunBroken = true;
    // Drops the mark that damageTaken reads, so this hit leads to the break pause instead of a
    // flinch.
    ConsumeDamageTakenFlag();
}

void GrandpaRatCharacter::Update() {
    EnemyCharacter::Update();
    if (engine::Animator* controller = animator.Get()) controller->SetBool(GunBroken, _gunBroken);
    if (_gunBroken) return;
    // Both timers run in every armed state, so the wait for one special move goes on during a
    // shot, a charge or the other special move. They stop once the gun breaks, since no broken
    // state uses them.
    _frenzyTimer += engine::Time::deltaTime();
    _ratCallTimer += engine::Time::deltaTime();
}

void GrandpaRatCharacter::SpawnDone(const EventParam& param) {
    // The event can come from another object, so only one raised by this rat may restart its
    // timer.
    if (param.EventOrigin().Get() != &gameObject()) return;
    _ratCallCooldown = UtilityFunctions::NextFloat(static_cast<float>(ratCallMinCooldown), static_cast<float>(ratCallMaxCooldown));
    _ratCallTimer = 0.0f;
}

void GrandpaRatCharacter::FrenzyAttackDone(const EventParam& param) {
    if (param.EventOrigin().Get() != &gameObject()) return;
    _frenzyCooldown = UtilityFunctions::NextFloat(static_cast<float>(frenzyMinCooldown), static_cast<float>(frenzyMaxCooldown));
    _frenzyTimer = 0.0f;
}

void GrandpaRatCharacter::SetupStateMachine() {
    _rangedAttackRange = RequireComponent<EnemyRangedAttack>(*this, "EnemyRangedAttack").maxRange;
    _chargeRange = RequireComponent<EnemyChargeAttack>(*this, "EnemyChargeAttack").meleeRange;
    // The first cooldowns are drawn before the machine starts. Left at 0, they would make both
    // special moves due at once, because the timers also start at 0 and the test is "at least".
    _frenzyCooldown = UtilityFunctions::NextFloat(static_cast<float>(frenzyMinCooldown), static_cast<float>(frenzyMaxCooldown));
    _ratCallCooldown = UtilityFunctions::NextFloat(static_cast<float>(ratCallMinCooldown), static_cast<float>(ratCallMaxCooldown));

    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& pushbackCharge = machine.Make<ChargeAttackState>(*this, dispatcher, chargeSpeed, chargeAcceleration, maxChargeUnits,
                                                           stopOnPlayerHit, true, false, chargeDelay, invulnerableDuringCharge);
    auto& armedHurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    auto& armedIdle = machine.Make<IdleState>(*this, false);
    auto& shotPause = machine.Make<StayState>(*this, 0.5f);
    auto& shoot = machine.Make<RangedAttackState>(*this, dispatcher);
    auto& ratCall = machine.Make<SpawnEnemiesState>(*this, dispatcher, spawner);
    auto& frenzy = machine.Make<FrenzyAttackState>(*this, dispatcher, true, engine::Vector3::zero(), 0.0f);
    auto& breakPause = machine.Make<StayState>(*this, 0.5f);
    auto& brokenIdle = machine.Make<IdleState>(*this, true);
    // The infinite limit fits the transitions below: approach has none for a finished move, so it
    // ends by charge range or by an any-transition.
    auto& approach = machine.Make<MoveTowardsState>(*this, std::numeric_limits<float>::infinity());
    auto& brokenCharge = machine.Make<ChargeAttackState>(*this, dispatcher, chargeSpeedGunBroken, chargeAccelerationGunBroken,
                                                         maxChargeUnitsGunBroken, stopOnPlayerHitGunBroken, false, false,
                                                         chargeDelayGunBroken, invulnerableDuringChargeGunBroken);
    auto& stun = machine.Make<StunState>(*this, dispatcher, stunDuration);
    auto& chargeRest = machine.Make<StayState>(*this, stayAfterSuccessfulCharge);
    auto& brokenHurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);

    // Without a spawner to switch on, the rat call is never available, so it cannot repeat without end.
    auto ratCallAvailable = [this] { return _ratCallTimer >= _ratCallCooldown && HasSpawner(); };
    auto frenzyAvailable = [this] { return _frenzyTimer >= _frenzyCooldown; };
    auto canChargePlayer = [this, &pushbackCharge] { return DistanceToPlayer() < ChargeRange() && pushbackCharge.HasChargeLine(); };
    // Shooting gives way to the special moves: a due rat call or frenzy blocks it, so idle is left
    // for the special move and not for another shot. With a frenzy cooldown of 8, a timer at 7.9
    // still allows a shot and one at 8 does not.
    auto canAttackRanged = [this, ratCallAvailable, frenzyAvailable] {
        return !ratCallAvailable() && !frenzyAvailable() && DistanceToPlayer() <= _rangedAttackRange;
    };
    auto canTriggerFrenzy = [this, frenzyAvailable] { return frenzyAvailable() && DistanceToPlayer() <= _rangedAttackRange; };
    // CurrentAs gives null unless the current state is of the asked type, so this condition and
    // the similar ones below are false in other states.
    auto rangedAttackDone = [this] {
        RangedAttackState* attacking = CurrentAs<RangedAttackState>();
        return attacking != nullptr && attacking->AttackFinished();
    };
    auto stayDone = [this] { return CurrentStayDone(); };
    auto spawnCallDone = [this] {
        SpawnEnemiesState* calling = CurrentAs<SpawnEnemiesState>();
        return calling != nullptr && calling->SpawnDone();
    };
    auto frenzyDone = [this] {
        FrenzyAttackState* spraying = CurrentAs<FrenzyAttackState>();
        return spraying != nullptr && spraying->FrenzyAttackDone();
    };
    auto chargeDone = [this] {
        ChargeAttackState* charging = CurrentAs<ChargeAttackState>();
        return charging != nullptr && charging->IsAttackDone();
    };
    // chargeDone has already proved that the current state is a ChargeAttackState, so the second
    // lookup needs no null test; keep this order.
    auto chargeSuccess = [this, chargeDone] { return chargeDone() && CurrentAs<ChargeAttackState>()->PlayerWasHit(); };
    auto chargeFail = [this, chargeDone] { return chargeDone() && !CurrentAs<ChargeAttackState>()->PlayerWasHit(); };
    auto stunDone = [this] {
        StunState* stunned = CurrentAs<StunState>();
        return stunned != nullptr && stunned->StunEnd();
    };
    auto damageProcessed = [this] {
        TakeDamageState* taking = CurrentAs<TakeDamageState>();
        return taking != nullptr && taking->DamageProcessed();
    };
    auto damageTaken = [this] { return Interruptible && DamageTaken; };
    auto playerInMoveRange = [this] { return IsPlayerVisible() && DistanceToPlayer() < moveRange; };
    // ChargeRange is read on each call and follows the gun flag: a melee range of 2 with a
    // multiplier of 2 lets the broken rat charge from anywhere under 4.
    auto playerInChargeRange = [this] { return IsPlayerVisible() && DistanceToPlayer() < ChargeRange(); };

    At(armedIdle, pushbackCharge, canChargePlayer);
    At(armedIdle, shoot, canAttackRanged);
    At(armedIdle, frenzy, canTriggerFrenzy);
    At(armedIdle, ratCall, ratCallAvailable);
    At(shoot, shotPause, rangedAttackDone);
    At(shoot, pushbackCharge, canChargePlayer);
    At(shotPause, armedIdle, stayDone);
    At(ratCall, armedIdle, spawnCallDone);
    At(frenzy, armedIdle, frenzyDone);
    At(pushbackCharge, armedIdle, chargeDone);
    At(armedHurt, armedIdle, damageProcessed);
    At(breakPause, brokenIdle, stayDone);
    At(brokenIdle, approach, playerInMoveRange);
    At(approach, brokenCharge, playerInChargeRange);
    At(brokenCharge, stun, chargeFail);
    At(stun, brokenIdle, stunDone);
    At(brokenCharge, chargeRest, chargeSuccess);
    At(chargeRest, brokenIdle, stayDone);
    At(brokenHurt, brokenIdle, damageProcessed);
    // Two hurt states are needed because each leads back to the idle of its own phase; with a
    // single one, a flinch could put a broken rat back among the armed states.
    machine.AddAnyTransition(armedHurt, [this, damageTaken] { return damageTaken() && !_gunBroken; });
    machine.AddAnyTransition(brokenHurt, [this, damageTaken] { return damageTaken() && _gunBroken; });
    // The list holds the states of the broken phase, which this transition must not interrupt: the
    // flag stays true, so a state left out would be thrown back to the pause again and again. A
    // new broken state belongs in it.
    machine.AddAnyTransition(breakPause, [this] { return _gunBroken; },
                             {&approach, &brokenCharge, &stun, &breakPause, &brokenIdle, &chargeRest, &brokenHurt});
    machine.SetState(armedIdle);
}

void GrandpaRatCharacter::HookToOtherEnemyEvents() {
    EnemyCharacter::HookToOtherEnemyEvents();
    // UnhookOtherEnemyEvents binds the same object and methods again to remove these, so a
    // listener added here needs its partner there.
    EventManager::StartListening(EventManager::SpawnObjectActivated, EventHandler::Bind(*this, &GrandpaRatCharacter::SpawnDone));
    EventManager::StartListening(EventManager::FrenzyAttackDone, EventHandler::Bind(*this, &GrandpaRatCharacter::FrenzyAttackDone));
}

void GrandpaRatCharacter::UnhookOtherEnemyEvents() {
    EnemyCharacter::UnhookOtherEnemyEvents();
    EventManager::StopListening(EventManager::SpawnObjectActivated, EventHandler::Bind(*this, &GrandpaRatCharacter::SpawnDone));
    EventManager::StopListening(EventManager::FrenzyAttackDone, EventHandler::Bind(*this, &GrandpaRatCharacter::FrenzyAttackDone));
}

void GrandpaRatCharacter::Reflect(engine::Fields<GrandpaRatCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("takeDamageDuration", &GrandpaRatCharacter::takeDamageDuration);
    fields.Field("hpPercentageForGunBreak", &GrandpaRatCharacter::hpPercentageForGunBreak);
    fields.Field("chargeSpeed", &GrandpaRatCharacter::chargeSpeed);
    fields.Field("chargeAcceleration", &GrandpaRatCharacter::chargeAcceleration);
    fields.Field("maxChargeUnits", &GrandpaRatCharacter::maxChargeUnits);
    fields.Field("chargeDelay", &GrandpaRatCharacter::chargeDelay);
    fields.Field("stopOnPlayerHit", &GrandpaRatCharacter::stopOnPlayerHit);
    fields.Field("invulnerableDuringCharge", &GrandpaRatCharacter::invulnerableDuringCharge);
    fields.Field("spawner", &GrandpaRatCharacter::spawner);
    fields.Field("ratCallMinCooldown", &GrandpaRatCharacter::ratCallMinCooldown);
    fields.Field("ratCallMaxCooldown", &GrandpaRatCharacter::ratCallMaxCooldown);
    fields.Field("frenzyMinCooldown", &GrandpaRatCharacter::frenzyMinCooldown);
    fields.Field("frenzyMaxCooldown", &GrandpaRatCharacter::frenzyMaxCooldown);
    fields.Field("chargeSpeedGunBroken", &GrandpaRatCharacter::chargeSpeedGunBroken);
    fields.Field("chargeAccelerationGunBroken", &GrandpaRatCharacter::chargeAccelerationGunBroken);
    fields.Field("maxChargeUnitsGunBroken", &GrandpaRatCharacter::maxChargeUnitsGunBroken);
    fields.Field("chargeDelayGunBroken", &GrandpaRatCharacter::chargeDelayGunBroken);
    fields.Field("stopOnPlayerHitGunBroken", &GrandpaRatCharacter::stopOnPlayerHitGunBroken);
    fields.Field("invulnerableDuringChargeGunBroken", &GrandpaRatCharacter::invulnerableDuringChargeGunBroken);
    fields.Field("stayAfterSuccessfulCharge", &GrandpaRatCharacter::stayAfterSuccessfulCharge);
    fields.Field("stunDuration", &GrandpaRatCharacter::stunDuration);
    fields.Field("moveRange", &GrandpaRatCharacter::moveRange);
    fields.Field("chargeRangeMultiplier", &GrandpaRatCharacter::chargeRangeMultiplier);
}

}  // namespace gloam
