#pragma once

#include <iosfwd>
#include <string>

namespace engine {
class InputControl;
class InputDevice;
class InputEvent;
class InputSystem;
}  // namespace engine

namespace gloam {

// Writes every device change the input system receives, the autopilot's included, as steps of the
// `--input` script: the unscaled second of the update that applies it, the control's path by its device's
// layout, and its new value. Replaying the script sets the same controls in the same updates.
class InputRecorder {
public:
    // `replay` names the options the script plays back with (its seed and start), for its first line.
    InputRecorder(engine::InputSystem& input, std::ostream& out, const std::string& replay);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

private:
    void Record(const engine::InputEvent& event, engine::InputDevice& device);
    // A control the script can set itself: buttons, keys and axes, whole sticks and positions (not their
    // parts), and the touches' ids and phases.
    static bool Settable(const engine::InputControl& control);

    engine::InputSystem& input_;
    std::ostream& out_;
    int listener_ = 0;
};

}  // namespace gloam
