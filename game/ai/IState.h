#pragma once

namespace gloam {

// One behaviour of a state machine's owner: entered, ticked every frame while current, then left.
class IState {
public:
    virtual ~IState() = default;
    virtual void Tick() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    // Whether an any-transition may restart this state while it is current.
    virtual bool CanTransitionIntoSelf() { return true; }
};

}  // namespace gloam
