/*
 * Copies the character's movement animation speed to the animator on each update, so slows and
 * boosts show while the state plays.
 */
#include "game/combat/MoveSpeed.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void MoveSpeed::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Looked up again only while no character is held; the speed itself is first set by
    // OnStateUpdate.
    if (!character_) character_ = animator.GetComponentInParent<Character>();
}

void MoveSpeed::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (Character* character = character_.Get()) animator.SetSpeed(character->movementSpeed.animationSpeed());
}

void MoveSpeed::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) { animator.SetSpeed(1.0f); }

void MoveSpeed::Reflect(engine::Fields<MoveSpeed>& fields) { fields.Base<engine::StateMachineBehaviour>(); }

}  // namespace gloam
