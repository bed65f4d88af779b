#pragma once

#include <vector>

#include "engine/input/InputActionPhase.h"

namespace engine {

// What an interaction sees of its binding in one input update, and how it moves the binding's phase.
class InputInteractionContext {
public:
    InputInteractionContext(InputActionPhase phase, float magnitude, double time)
        : phase_(phase), magnitude_(magnitude), time_(time) {}

    InputActionPhase phase() const { return phase_; }
    float magnitude() const { return magnitude_; }
    double time() const { return time_; }
    // Actuated at all, or at least to `threshold` when one is given.
    bool ControlIsActuated(float threshold = 0.0f) const {
        return threshold > 0.0f ? magnitude_ >= threshold : magnitude_ > 0.0f;
    }

    void Started() { Move(InputActionPhase::Started); }
    void Performed() { Move(InputActionPhase::Performed); }
    void Canceled() { Move(InputActionPhase::Canceled); }

    // The phases entered in this update, in order.
    const std::vector<InputActionPhase>& transitions() const { return transitions_; }

private:
    void Move(InputActionPhase phase) {
        transitions_.push_back(phase);
        phase_ = phase == InputActionPhase::Canceled ? InputActionPhase::Waiting : phase;
    }

    InputActionPhase phase_;
    float magnitude_;
    double time_;
    std::vector<InputActionPhase> transitions_;
};

// Decides when a binding's actuation starts, performs and cancels its action. Made once per binding and control.
class InputInteraction {
public:
    virtual ~InputInteraction() = default;
    // Called once per input update while the binding is live, with the binding's phase.
    virtual void Process(InputInteractionContext& context) = 0;
    virtual void Reset() {}
    // Throws std::invalid_argument when the parameters make no sense.
    virtual void Validate() const {}
};

}  // namespace engine
