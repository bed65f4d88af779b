/*
 * Wires the boss's states into a repeating turn: attack, rest, roar, next attack. A pending index
 * selects which wave pattern may follow the roar, and it advances when a wave-finished event
 * arrives. The rest timer is fed by Update, TakeDamage and that same event, and decides when idle
 * gives way to the roar. The melee pattern takes a longer path, with a jump down before it and a
 * wait, a walk and a jump up after it.
 */
#include "game/enemies/OctoBossCharacter.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/enemies/CurrentStateQuery.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MoveToPositionState.h"
#include "game/enemies/OctoBossJumpState.h"
#include "game/enemies/OctoBossMeleeAttackInWavesState.h"
#include "game/enemies/OctoBossRoarState.h"
#include "game/enemies/OctobossRoar.h"
#include "game/enemies/RangedAttackInWavesState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "game/enemies/WaveAttackController.h"
#include "game/foundation/EventManager.h"

namespace gloam {
namespace {

// Turns a missing reference into an error that names the field, before SetupStateMachine
// dereferences it.
template <class T>
void Require(const engine::Ref<T>& reference, const char* field) {
    if (!reference) throw std::invalid_argument(std::string("OctoBossCharacter needs its ") + field);
}

}  // namespace

void OctoBossCharacter::SetupStateMachine() {
    Require(gunAttackWaveController, "gunAttackWaveController");
    Require(alternateAttackWaveController, "alternateAttackWaveController");
    Require(meleeAttackWaveController, "meleeAttackWaveController");
    Require(jumpUpOriginPosition, "jumpUpOriginPosition");
    auto* roar = GetComponent<OctobossRoar>();
    // Read before any jump has changed the size, so the jump up can restore it.
    const engine::Vector3 scale = transform().localScale();
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    gloam::StateMachine& machine = StateMachine;

    auto& idle = machine.Make<IdleState>(*this, true);
    auto& hitReaction = machine.Make<TakeDamageState>(*this, takeDamageTime, true);
    auto& gunWaveAttack = machine.Make<RangedAttackInWavesState>(*this, *gunAttackWaveController);
    auto& alternateWaveAttack = machine.Make<RangedAttackInWavesState>(*this, *alternateAttackWaveController);
    auto& meleeWaveAttack = machine.Make<OctoBossMeleeAttackInWavesState>(*this, *meleeAttackWaveController);
    auto& roarState = machine.Make<OctoBossRoarState>(*this, roar, dispatcher);
    auto& jumpUp = machine.Make<OctoBossJumpState>(*this, dispatcher, scale, jumpUpPositions, false);
    // The jump down ends at a scaled size and the jump up at the original: a scale of 2 with
    // jumpDownScale 1.5 lands at 3 and returns to 2. The last argument selects the sword trigger,
    // activating on the way down and deactivating on the way up.
    auto& jumpDown = machine.Make<OctoBossJumpState>(*this, dispatcher, scale * jumpDownScale, jumpDownPositions, true);
    // The take-off position is copied here, so moving its transform later does not change the
    // walk.
    auto& walkToTakeOff = machine.Make<MoveToPositionState>(*this, jumpUpOriginPosition->position(), false);
    auto& waitBeforeJump = machine.Make<StayState>(*this, waitBeforeJumpUp);
    // This order is the order of the patterns, and _pendingWaveStateIdx indexes it. Index 0 has to
    // match the state set at the end of this method, or the first finished wave would advance from
    // the wrong entry.
    _waveStates = {&gunWaveAttack, &alternateWaveAttack, &meleeWaveAttack};
    _pendingWaveStateIdx = 0;

    auto specialDone = CurrentStateQuery(*this, &OctoBossRoarState::AttackFinished);
    auto pending = [this](IState& state) { return _waveStates[static_cast<std::size_t>(_pendingWaveStateIdx)] == &state; };
    auto rangedAvailable = [pending](RangedAttackInWavesState& state) {
        // The captures refer to the state objects and not to these local names, so they remain
        // usable after set-up returns.
        return [pending, &state] { return !state.AttackOnCooldown() && pending(state); };
    };
    auto meleeAvailable = [pending, &meleeWaveAttack] { return !meleeWaveAttack.AttackOnCooldown() && pending(meleeWaveAttack); };
    auto waveDone = CurrentStateQuery(*this, &RangedAttackInWavesState::AttackFinished);
    auto meleeDone = CurrentStateQuery(*this, &OctoBossMeleeAttackInWavesState::AttackFinished);
    // Both jumps share one type, so the test compares the current state by address to tell them
    // apart.
    auto jumpDone = [this](OctoBossJumpState& jump) {
        return [this, &jump] { return StateMachine.GetCurrentState() == &jump && jump.JumpDone(); };
    };
    auto both = [](auto a, auto b) { return [a, b] { return a() && b(); }; };

    // One state is pending at a time, so at most one of the three exits from the roar can hold.
    // While the pending pattern is on cooldown none does, and the boss waits in the roar state.
    At(roarState, gunWaveAttack, both(specialDone, rangedAvailable(gunWaveAttack)));
    At(roarState, alternateWaveAttack, both(specialDone, rangedAvailable(alternateWaveAttack)));
    // Melee availability is tested before the jump down, since once landed the boss goes into the
    // melee state without another check.
    At(roarState, jumpDown, both(specialDone, meleeAvailable));
    At(gunWaveAttack, idle, waveDone);
    At(alternateWaveAttack, idle, waveDone);
    At(jumpDown, meleeWaveAttack, jumpDone(jumpDown));
    At(meleeWaveAttack, waitBeforeJump, meleeDone);
    At(waitBeforeJump, walkToTakeOff, [this] { return CurrentStayDone(); });
    At(walkToTakeOff, jumpUp, [this] { return CurrentMoveDone(); });
    At(jumpUp, idle, jumpDone(jumpUp));
    // The hit reaction starts from idle alone, so damage during an attack, roar or jump does not
    // break it off.
    At(idle, hitReaction, [this] { return Interruptible && DamageTaken; });
    // The reaction lasts until both the movement lock and the pushback have ended, so the boss
    // does not go idle while still being pushed.
    At(hitReaction, idle, [this] { return !MovementLock() && !PushbackActive; });
    At(idle, roarState, [this] { return _rest.Done(idleWaitMaxTime, allowDamageMaxTime); });
    // The gun pattern opens the fight without a rest or roar before it.
    machine.SetState(gunWaveAttack);
}

// The hit reaction counts as rest, so flinching does not stop the rest clock.
bool OctoBossCharacter::Resting() const { return CurrentAs<IdleState>() != nullptr || CurrentAs<TakeDamageState>() != nullptr; }

void OctoBossCharacter::Update() {
    EnemyCharacter::Update();
    // The state is read after the base update, so the frame counts by the state that update left
    // the boss in.
    if (Resting()) _rest.CountRest(engine::Time::deltaTime());
}

void OctoBossCharacter::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) {
    EnemyCharacter::TakeDamage(dmg, pushbackData, xpGainMultiplier);
    // Hits outside idle, including those during the hit reaction, are not reported to the rest
    // timer.
    if (CurrentAs<IdleState>() != nullptr) _rest.HitWhileResting();
}

void OctoBossCharacter::WaveFinished(const EventParam&) {
    _rest.NewTurn();
    // The list is empty until SetupStateMachine fills it, and the modulo below would then divide
    // by zero.
    if (_waveStates.empty()) return;
    // With three patterns the index runs 0, 1, 2 and back to 0.
    _pendingWaveStateIdx = (_pendingWaveStateIdx + 1) % static_cast<int>(_waveStates.size());
}

void OctoBossCharacter::HookToOtherEnemyEvents() {
    EnemyCharacter::HookToOtherEnemyEvents();
    // UnhookOtherEnemyEvents has to name the same event and method to end this subscription.
    EventManager::StartListening(EventManager::CharacterWaveAttackFinished, EventHandler::Bind(*this, &OctoBossCharacter::WaveFinished));
}

void OctoBossCharacter::UnhookOtherEnemyEvents() {
    EnemyCharacter::UnhookOtherEnemyEvents();
    EventManager::StopListening(EventManager::CharacterWaveAttackFinished, EventHandler::Bind(*this, &OctoBossCharacter::WaveFinished));
}

void OctoBossCharacter::Reflect(engine::Fields<OctoBossCharacter>& fields) {
    fields.Base<BossCharacter>();
    fields.Field("takeDamageTime", &OctoBossCharacter::takeDamageTime);
    fields.Field("gunAttackWaveController", &OctoBossCharacter::gunAttackWaveController);
    fields.Field("alternateAttackWaveController", &OctoBossCharacter::alternateAttackWaveController);
    fields.Field("meleeAttackWaveController", &OctoBossCharacter::meleeAttackWaveController);
    fields.Field("jumpDownScale", &OctoBossCharacter::jumpDownScale);
    fields.Field("jumpDownPositions", &OctoBossCharacter::jumpDownPositions);
    fields.Field("jumpUpPositions", &OctoBossCharacter::jumpUpPositions);
    fields.Field("jumpUpOriginPosition", &OctoBossCharacter::jumpUpOriginPosition);
    fields.Field("waitBeforeJumpUp", &OctoBossCharacter::waitBeforeJumpUp);
    fields.Field("idleWaitMaxTime", &OctoBossCharacter::idleWaitMaxTime);
    fields.Field("allowDamageMaxTime", &OctoBossCharacter::allowDamageMaxTime);
}

}  // namespace gloam
