/*
 * Switches between idling and flinching: a hit leads to the flinch, and its elapsed time leads
 * back to idle.
 */
#include "game/enemies/TrainingDummyCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

void TrainingDummyCharacter::SetupStateMachine() {
    auto& idle = StateMachine.Make<IdleState>(*this, false);
    auto& hurt = StateMachine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    At(hurt, idle, [this] {
        // The cast gives null when another state is current, which counts as not finished.
        TakeDamageState* taking = CurrentAs<TakeDamageState>();
        return taking != nullptr && taking->DamageProcessed();
    });
    // Both flags are needed, so a hit taken while not interruptible causes no flinch at that
    // moment.
    StateMachine.AddAnyTransition(hurt, [this] { return Interruptible && DamageTaken; });
    StateMachine.SetState(idle);
}

void TrainingDummyCharacter::Reflect(engine::Fields<TrainingDummyCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("takeDamageDuration", &TrainingDummyCharacter::takeDamageDuration);
}

}  // namespace gloam
