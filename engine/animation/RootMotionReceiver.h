#pragma once

namespace engine {

class Animator;

// Mixed into a component on the animator's object to take over root motion: while the component is
// active and enabled, the animator calls OnAnimatorMove after each advance instead of moving the
// transform itself, and the component applies `deltaPosition` (or `rootPosition`) as it sees fit.
class RootMotionReceiver {
public:
    virtual ~RootMotionReceiver() = default;
    virtual void OnAnimatorMove(Animator& animator) = 0;
};

}  // namespace engine
