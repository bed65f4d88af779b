#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"

namespace gloam {

class Character;

// A state during which the character may not move. Leaving it for another state frees the character; a
// transition back into the same state keeps it locked.
class MovementLock : public engine::StateMachineBehaviour {
public:
    bool LockOnEveryUpdate = true;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Reflect(engine::Fields<MovementLock>& fields);

private:
    engine::Ref<Character> character_;
};

}  // namespace gloam
