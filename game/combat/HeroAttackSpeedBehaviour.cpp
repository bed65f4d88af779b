/*
 * Keeps the animator's playback speed tied to the hero while a state plays: entering finds the
 * hero, each update applies the subclass's Multiplier, and leaving resets it.
 */
#include "game/combat/HeroAttackSpeedBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"

namespace gloam {

void HeroAttackSpeedBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The interface is cast to its component so that a Ref can hold it; ApplySpeed casts back, and
    // without a hero leaves the speed alone.
    hero_ = dynamic_cast<engine::Component*>(animator.GetComponentInParent<IHeroAttackSpeeds>());
    ApplySpeed(animator);
}

void HeroAttackSpeedBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    ApplySpeed(animator);
}

void HeroAttackSpeedBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.SetSpeed(1.0f);
}

void HeroAttackSpeedBehaviour::ApplySpeed(engine::Animator& animator) const {
    if (auto* hero = dynamic_cast<IHeroAttackSpeeds*>(hero_.Get())) animator.SetSpeed(Multiplier(*hero));
}

void HeroAttackSpeedBehaviour::Reflect(engine::Fields<HeroAttackSpeedBehaviour>& fields) {
    fields.Base<engine::StateMachineBehaviour>();
}

}  // namespace gloam
