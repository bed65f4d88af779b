/*
 * Builds the state graph of a crab that carries a shield. Its ordinary round is idle, chase, pause
 * and idle again. Melee, stun and hurt have no incoming edge among the At calls; they are handed
 * to the shared armoured transitions together with the shield.
 */
#include "game/enemies/ArmoredCrabCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Shield.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

void ArmoredCrabCharacter::SetupStateMachine() {
    _shield = GetComponent<Shield>();
    // The member StateMachine hides the type of that name here, so the type needs its namespace.
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& idle = machine.Make<IdleState>(*this, false);
    auto& chase = machine.Make<MoveTowardsState>(*this, moveTowardsTimer);
    auto& meleeAttack = machine.Make<MeleeAttackState>(*this, dispatcher);
    auto& shieldWait = machine.Make<StayState>(*this, 0.0f, _shield, [](Shield* shield) { return !shield->ShowShieldUp(); });
    auto& pause = machine.Make<StayState>(*this, stayTime);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    auto& stun = machine.Make<StunWithShieldBreakState>(*this, dispatcher);

    auto moveDone = [this] { return CurrentMoveDone(); };
    // Two edges between the same states: seeing the player or being in combat is enough alone.
    At(idle, chase, [this] { return IsPlayerVisible(); });
    At(idle, chase, [this] { return InCombat(); });
    // After a hit the crab passes through the shield wait before idling, whereas a stun returns
    // straight to idle.
    At(hurt, shieldWait, [this] { return DamageProcessed(); });
    At(shieldWait, idle, [this] { return StayComplete(); });
    At(chase, pause, moveDone);
    At(pause, idle, [this] { return StayComplete(); });
    At(meleeAttack, idle, [this] { return SwingFinished(); });
    At(stun, idle, [this] { return StunEnded(); });
    AddArmoredAnyTransitions(_shield, stun, meleeAttack, hurt);
    // Entered last, once all states and edges exist.
    machine.SetState(idle);
}

void ArmoredCrabCharacter::Reflect(engine::Fields<ArmoredCrabCharacter>& fields) {
    fields.Base<CrabCharacter>();
    fields.Field("stayTime", &ArmoredCrabCharacter::stayTime);
}

}  // namespace gloam
