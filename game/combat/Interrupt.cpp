#include "game/combat/Interrupt.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

int Interrupt::TakeDamageTrigger() {
    static const int id = engine::Animator::StringToHash("TakeDamage");
    return id;
}

void Interrupt::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    character_ = animator.GetComponentInParent<Character>();
    if (Character* character = character_.Get()) character->Interruptible = interruptByDamage;
}

// A reaction requested by a hit during the state is dropped unless the state keeps it for later.
void Interrupt::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!interruptByDamage && !rememberDelayedDamage) animator.ResetTrigger(TakeDamageTrigger());
}

void Interrupt::Reflect(engine::Fields<Interrupt>& fields) {
    fields.Base<engine::StateMachineBehaviour>();
    fields.Field("interruptByDamage", &Interrupt::interruptByDamage);
    fields.Field("rememberDelayedDamage", &Interrupt::rememberDelayedDamage);
}

}  // namespace gloam
