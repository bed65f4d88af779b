/*
 * Wires a crab that stays on its spot: the swing, the flinch and the stun are entered only through
 * AddArmoredAnyTransitions, and no walking state is built. A swing or a stun falls straight back
 * to idle, while a flinch passes through shieldWait first.
 */
#include "game/enemies/ArmoredCrabStaticCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Shield.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

void ArmoredCrabStaticCharacter::SetupStateMachine() {
    // Must be set before the states are built, since shieldWait and the shared transitions are
    // handed this pointer.
    _shield = GetComponent<Shield>();
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& idle = machine.Make<IdleState>(*this, false);
    auto& meleeAttack = machine.Make<MeleeAttackState>(*this, dispatcher);
    // With a duration of zero the wait hangs on the shield: it ends once ShowShieldUp turns false.
    auto& shieldWait = machine.Make<StayState>(*this, 0.0f, _shield, [](Shield* shield) { return !shield->ShowShieldUp(); });
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    auto& stun = machine.Make<StunWithShieldBreakState>(*this, dispatcher);

    At(hurt, shieldWait, [this] { return DamageProcessed(); });
    At(shieldWait, idle, [this] { return StayComplete(); });
    At(meleeAttack, idle, [this] { return SwingFinished(); });
    At(stun, idle, [this] { return StunEnded(); });
    AddArmoredAnyTransitions(_shield, stun, meleeAttack, hurt);
    machine.SetState(idle);
}

void ArmoredCrabStaticCharacter::Reflect(engine::Fields<ArmoredCrabStaticCharacter>& fields) {
    fields.Base<CrabCharacter>();
    fields.Field("stayTime", &ArmoredCrabStaticCharacter::stayTime);
}

}  // namespace gloam
