/*
 * Listens to the input system's events and writes a script line for each settable control whose
 * value an event changes. The constructor writes the header and the screen size first, so these
 * precede the steps. Record compares a control's present value with the one the event carries,
 * which works while the event is heard before the device takes it over. The input system and the
 * stream are held by reference and must outlive the recorder.
 */
#include "InputRecorder.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/core/Time.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/rendering/Screen.h"

namespace gloam {

InputRecorder::InputRecorder(engine::InputSystem& input, std::ostream& out, const std::string& replay)
    : input_(input), out_(out) {
    out_ << "# seconds, control, value: gloamreach " << replay << " --input FILE plays these steps again\n";
    // Pointer and touch positions are pixels of this screen.
    out_ << "screen " << engine::Screen::width() << " " << engine::Screen::height() << "\n";
    listener_ = input_.onEvent.Add(
        [this](const engine::InputEvent& event, engine::InputDevice& device) { Record(event, device); });
}

InputRecorder::~InputRecorder() {
    input_.onEvent.Remove(listener_);
    out_.flush();
}

// A control under a Vector is refused because its parent's line already carries both parts;
// writing the x of a stick as well would set it twice.
bool InputRecorder::Settable(const engine::InputControl& control) {
    using engine::StateReader;
    if (control.reader() != StateReader::Slot && control.reader() != StateReader::Vector) return false;
    const engine::InputControl* parent = control.parent();
    return parent == nullptr || parent->reader() != StateReader::Vector;
}

void InputRecorder::Record(const engine::InputEvent& event, engine::InputDevice& device) {
    if (!event.IsStateEvent()) return;
    const double now = engine::Time::unscaledTimeAsDouble();
    for (engine::InputControl* control : device.allControls()) {
        if (!Settable(*control)) continue;
        engine::InputValue before = control->ReadValue();
        engine::InputValue after = event.ValueOf(*control);
        // An event can carry the state of controls that did not move; skipping equal values keeps
        // them out of the script.
        if (before.x == after.x && before.y == after.y) continue;
        // The path below the device: "/Gamepad/leftStick" becomes "<Gamepad>/leftStick".
        std::string path = control->path();
        // Searching from 1 passes over the leading slash. In "/Gamepad/leftStick" the next one is
        // at 8, and it stays in `below` to separate the layout from the control.
        std::string below = path.substr(path.find('/', 1));
        // Nine significant digits read back as the very same float.
        if (control->reader() == engine::StateReader::Vector) {
            out_ << fmt::format("{:.6f} <{}>{} {:.9g} {:.9g}\n", now, device.layout(), below, after.x, after.y);
        } else {
            out_ << fmt::format("{:.6f} <{}>{} {:.9g}\n", now, device.layout(), below, after.x);
        }
    }
}

}  // namespace gloam
