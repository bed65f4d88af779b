#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"

namespace gloam {

class Character;

// Whether a hit may interrupt this animation state, and whether a hit during an uninterruptible state
// still plays its reaction once the state is left.
class Interrupt : public engine::StateMachineBehaviour {
public:
    // Can this state be interrupted by damage source.
    bool interruptByDamage = false;
    // If this state is not interrupted by damage, will the damage flag be retained after transition to the
    // next state.
    bool rememberDelayedDamage = false;

    static int TakeDamageTrigger();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Reflect(engine::Fields<Interrupt>& fields);

private:
    engine::Ref<Character> character_;
};

}  // namespace gloam
