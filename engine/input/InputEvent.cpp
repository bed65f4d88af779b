/*
 * Works out what a state event would do to its device while the event is still waiting to be
 * applied. Both change queries share one walk that compares each control's value in the event with
 * its present one. Once the device has taken the state the two are equal, so ask beforehand.
 */
#include "engine/input/InputEvent.h"

#include "engine/input/InputDevice.h"

namespace engine {

// Visits the changed controls until the visitor returns false.
template <class F>
void InputEvent::ForEachChanged(float magnitudeThreshold, F&& visit) const {
    if (!IsStateEvent()) return;
    for (InputControl* control : device_->ControlsChangedBy(state_)) {
        if (control->synthetic() || control->type() == ControlType::Group) continue;
        InputValue next = control->ReadValueFrom(state_);
        if (next == control->ReadValue() || next.magnitude() <= magnitudeThreshold) continue;
        if (!visit(control)) return;
    }
}

std::vector<InputControl*> InputEvent::ChangedControls(float magnitudeThreshold) const {
    std::vector<InputControl*> changed;
    ForEachChanged(magnitudeThreshold, [&](InputControl* control) {
        changed.push_back(control);
        return true;
    });
    return changed;
}

InputValue InputEvent::ValueOf(const InputControl& control) const {
    // An event of another device, or one without state, leaves this control as it is.
    if (&control.device() != device_ || !IsStateEvent()) return control.ReadValue();
    return control.ReadValueFrom(state_);
}

bool InputEvent::ChangesAnyControl(float magnitudeThreshold) const {
    bool any = false;
    ForEachChanged(magnitudeThreshold, [&](InputControl*) {
        any = true;
        return false;
    });
    return any;
}

}  // namespace engine
