#pragma once

#include <string>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

class InputControl;
class InputDevice;

// One entry of the input system's event stream. A state event ("STAT") carries the device's whole new state;
// listeners see it before it is applied, so they can ask which controls it changes.
class InputEvent {
public:
    static constexpr const char* kStateEvent = "STAT";

    InputEvent(std::string typeCode, InputDevice& device, double time, std::vector<float> state)
        : typeCode_(std::move(typeCode)), device_(&device), time_(time), state_(std::move(state)) {}

    const std::string& typeCode() const { return typeCode_; }
    bool IsStateEvent() const { return typeCode_ == kStateEvent; }
    InputDevice& device() const { return *device_; }
    double time() const { return time_; }
    const std::vector<float>& state() const { return state_; }

    // The controls whose value differs from the device's current state and whose magnitude in the event is
    // above the threshold (a release has magnitude 0); stick halves and other derived controls are left out.
    std::vector<InputControl*> ChangedControls(float magnitudeThreshold = 0.0f) const;
    bool ChangesAnyControl(float magnitudeThreshold = 0.0f) const;
    // A control's value and magnitude as the event would leave them.
    InputValue ValueOf(const InputControl& control) const;
    float MagnitudeOf(const InputControl& control) const { return ValueOf(control).magnitude(); }

private:
    template <class F>
    void ForEachChanged(float magnitudeThreshold, F&& visit) const;

    std::string typeCode_;
    InputDevice* device_;
    double time_;
    std::vector<float> state_;
};

}  // namespace engine
