#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"

namespace gloam {

class Character;

// Plays the state at the character's movement animation speed; leaving it restores a playback speed of 1.
class MoveSpeed : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Reflect(engine::Fields<MoveSpeed>& fields);

private:
    engine::Ref<Character> character_;
};

}  // namespace gloam
