#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Code attached to a controller state. Controller files name the class and give its fields, as for any
// polymorphic record: {"class": "MovementLock", "LockOnEveryUpdate": false}. A behaviour class is
// registered with GLOAM_REGISTER_RECORD and lists its fields in Reflect, starting with
// fields.Base<engine::StateMachineBehaviour>(). Every animator plays its own copies.
//
// Hooks run at the animation step of the frame:
//  - OnStateEnter when the state begins, at the start of the transition into it (the layer's current
//    state is still the one being left, and the entered one is the next state);
//  - OnStateUpdate on every frame after the entering one while the state plays, the source and the
//    destination of a transition alike;
//  - OnStateExit when the state has been left, after a transition out of it completed: the layer's current
//    state is then already the destination.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = 0;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

// Abstract only so that a file cannot make a behaviour without naming its class.
inline StateMachineBehaviour::~StateMachineBehaviour() = default;

}  // namespace engine
