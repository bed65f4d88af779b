/*
 * Declares an animator state behaviour whose callbacks share one character reference: entry fills
 * it, and the update and exit callbacks write the character's flag through it.
 */
#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"

namespace gloam {

class Character;

// A state during which the character accepts knockback.
class Pushbackable : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Reflect(engine::Fields<Pushbackable>& fields);

private:
    // Looked up anew on each entry; while it is empty, update and exit do nothing.
    engine::Ref<Character> character_;
};

}  // namespace gloam
