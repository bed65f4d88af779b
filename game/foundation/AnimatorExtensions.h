#pragma once

#include "engine/animation/Animator.h"

namespace gloam {

struct AnimatorExtensions {
    // Whether the base layer's current state has this short-name hash.
    static bool IsPlayingState(const engine::Animator& animator, int stateHash) {
        return animator.GetCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
    }
};

}  // namespace gloam
