#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Code attached to a controller state. Every animator gets its own instances, made by class name through
// the StateBehaviourRegistry. Hooks run at the animation step of the frame:
//  - OnStateEnter when the state begins, at the start of the transition into it (the layer's current
//    state is still the one being left, and the entered one is the next state);
//  - OnStateUpdate on every frame after the entering one while the state plays, the source and the
//    destination of a transition alike;
//  - OnStateExit when the state has been left, after a transition out of it completed: the layer's current
//    state is then already the destination.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

}  // namespace engine
