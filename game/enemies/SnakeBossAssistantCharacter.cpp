/*
 * Drives a boss's helper through a small state machine: one initial wait, then wave sequences
 * alternating with rests, where a hit can cause a short reaction. Update and TakeDamage feed the
 * shared rest timer, and the machine reads it to decide when the next waves start.
 */
#include "game/enemies/SnakeBossAssistantCharacter.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/enemies/CurrentStateQuery.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/RangedAttackInWavesState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "game/enemies/WaveAttackController.h"

namespace gloam {

void SnakeBossAssistantCharacter::SetupStateMachine() {
    // Checked before any state is made, because the waves state below takes a reference to the
    // controller.
    if (!waveController) throw std::invalid_argument("SnakeBossAssistantCharacter needs its waveController");
    gloam::StateMachine& machine = StateMachine;
    auto& initialWait = machine.Make<StayState>(*this, initialDelayTime);
    auto& waves = machine.Make<RangedAttackInWavesState>(*this, *waveController);
    auto& tired = machine.Make<TiredState>(*this, true);
    auto& hitReaction = machine.Make<TakeDamageState>(*this, takeDamageTime, true);
    At(initialWait, waves, [this] { return CurrentStayDone(); });
    At(waves, tired, CurrentStateQuery(*this, &RangedAttackInWavesState::AttackFinished));
    // Two limits go in, the full rest and the time allowed for damage; the timer weighs them
    // against what Update and TakeDamage reported.
    At(tired, waves, [this] { return _rest.Done(idleWaitMaxTime, allowDamageMaxTime); });
    At(tired, hitReaction, [this] { return Interruptible && DamageTaken; });
    // The reaction ends only when both the movement lock and the pushback are over.
    At(hitReaction, tired, [this] { return !MovementLock() && !PushbackActive; });
    machine.SetState(initialWait);
}

void SnakeBossAssistantCharacter::Update() {
    EnemyCharacter::Update();
    // The hit reaction counts as rest too, so flinching does not restart the timers; any other
    // state clears them.
    if (CurrentAs<IdleState>() == nullptr && CurrentAs<TakeDamageState>() == nullptr) {
        _rest.ZeroTimers();
        return;
    }
    _rest.CountRest(engine::Time::deltaTime());
}

void SnakeBossAssistantCharacter::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData,
                                             float xpGainMultiplier) {
    EnemyCharacter::TakeDamage(dmg, pushbackData, xpGainMultiplier);
    // Only a hit taken while idle is reported to the timer.
    if (CurrentAs<IdleState>() != nullptr) _rest.HitWhileResting();
}

void SnakeBossAssistantCharacter::Reflect(engine::Fields<SnakeBossAssistantCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("initialDelayTime", &SnakeBossAssistantCharacter::initialDelayTime);
    fields.Field("takeDamageTime", &SnakeBossAssistantCharacter::takeDamageTime);
    fields.Field("waveController", &SnakeBossAssistantCharacter::waveController);
    fields.Field("idleWaitMaxTime", &SnakeBossAssistantCharacter::idleWaitMaxTime);
    fields.Field("allowDamageMaxTime", &SnakeBossAssistantCharacter::allowDamageMaxTime);
}

}  // namespace gloam
