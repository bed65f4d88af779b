#include "engine/input/InputEvent.h"

#include "engine/input/InputDevice.h"

namespace engine {

std::vector<InputControl*> InputEvent::ChangedControls(float magnitudeThreshold) const {
    std::vector<InputControl*> changed;
    if (!IsStateEvent()) return changed;
    for (InputControl* control : device_->allControls()) {
        if (control->synthetic() || control->type() == ControlType::Group) continue;
        InputValue next = control->ReadValueFrom(state_);
        if (next == control->ReadValue() || next.magnitude() <= magnitudeThreshold) continue;
        changed.push_back(control);
    }
    return changed;
}

}  // namespace engine
