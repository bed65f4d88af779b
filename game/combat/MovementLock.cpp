/*
 * Holds a character in place while an animation state plays, by locking it on each update and
 * unlocking it on exit.
 */
#include "game/combat/MovementLock.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void MovementLock::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    character_ = animator.GetComponentInParent<Character>();
}

void MovementLock::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // With the flag off this state sets no lock itself, yet OnStateExit still releases one.
    if (!LockOnEveryUpdate) return;
    if (Character* character = character_.Get()) character->SetMovementLock(true);
}

// When this hook runs the layer already plays the state it moved to.
void MovementLock::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    // The same short name hash means the state was re-entered, so unlocking here would free the
    // character in between.
    if (animator.GetCurrentAnimatorStateInfo(layerIndex).shortNameHash == stateInfo.shortNameHash) return;
    if (Character* character = character_.Get()) character->SetMovementLock(false);
}

void MovementLock::Reflect(engine::Fields<MovementLock>& fields) {
    fields.Base<engine::StateMachineBehaviour>();
    fields.Field("LockOnEveryUpdate", &MovementLock::LockOnEveryUpdate);
}

}  // namespace gloam
