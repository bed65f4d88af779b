/*
 * Keeps a character's Pushbackable flag up while an animator state plays. Entry only finds the
 * character; the updates raise the flag and exit lowers it.
 */
#include "game/combat/Pushbackable.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void Pushbackable::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    character_ = animator.GetComponentInParent<Character>();
}

// Set on every update, so the flag returns if another such state clears it on exit while this one
// still plays.
void Pushbackable::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (Character* character = character_.Get()) character->Pushbackable = true;
}

void Pushbackable::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (Character* character = character_.Get()) character->Pushbackable = false;
}

void Pushbackable::Reflect(engine::Fields<Pushbackable>& fields) { fields.Base<engine::StateMachineBehaviour>(); }

}  // namespace gloam
