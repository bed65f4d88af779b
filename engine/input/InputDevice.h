#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace engine {

class InputSystem;

// A device whose state a driver sets: tests, the headless input script, later a window. Every driver call
// queues one state event; the device shows the new state from the next input update on, when the event is
// applied.
class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // The device kind bindings name in "<Layout>/...".
    const std::string& layout() const { return layout_; }
    // Unique among the devices of the input system ("Gamepad", "Gamepad1", ...).
    const std::string& name() const { return name_; }
    int deviceId() const { return deviceId_; }
    bool added() const { return system_ != nullptr; }

    const std::vector<std::unique_ptr<InputControl>>& controls() const { return controls_; }
    // Every control, parents before children.
    const std::vector<InputControl*>& allControls() const { return allControls_; }
    // A path below the device ("leftStick/x"), case-insensitive.
    InputControl* TryGetControl(std::string_view path) const;
    InputControl& GetControl(std::string_view path) const;

    std::span<const float> state() const { return state_; }
    // The controls that read a slot `state` holds a different value in, parents before children.
    std::vector<InputControl*> ControlsChangedBy(std::span<const float> state) const;
    // The input update the device's "this frame" queries refer to.
    int updateCount() const;

    // Driver side. A button takes 0 to 1 (1 = fully pressed), an axis -1 to 1; a d-pad takes a direction.
    void SetControl(std::string_view path, float value);
    void SetControl(std::string_view path, Vector2 value);
    void SetControl(InputControl& control, float value);
    void SetControl(InputControl& control, Vector2 value);

protected:
    explicit InputDevice(std::string layout);

    InputControl& AddButton(InputControl* parent, std::string name, std::vector<std::string> usages = {});
    InputControl& AddAxis(InputControl* parent, std::string name);
    InputControl& AddInteger(InputControl* parent, std::string name);
    // A 2D vector with x and y children.
    InputControl& AddVector(InputControl* parent, std::string name);
    // A 2D vector with x, y and the four directions as buttons.
    InputControl& AddStick(std::string name);
    // Four buttons read together as a direction, with x and y.
    InputControl& AddDpad(std::string name);
    InputControl& AddGroup(std::string name);

    // The state the driver has set so far, applied or not; change it, then queue it.
    std::vector<float>& pendingState() { return pending_; }
    const std::vector<float>& pendingState() const { return pending_; }
    void QueueStateEvent();
    // The applied state, for changes a device makes itself at an update's start (no state event).
    std::vector<float>& appliedState() { return state_; }
    virtual void BeginUpdate() {}
    void RequireAdded() const;

private:
    friend class InputSystem;

    int AllocateSlot();
    InputControl& Attach(InputControl* parent, std::unique_ptr<InputControl> control);
    void AttachTo(InputSystem& system, int deviceId, std::string name);
    void Detach() { system_ = nullptr; }
    // Whether `state` would turn back a button that an earlier event of this update pressed or released.
    bool TurnsBackButtonsOf(std::span<const float> state, int updateCount) const;
    // Applies a state event's state; returns the buttons it pressed.
    std::vector<InputControl*> ApplyState(std::span<const float> state, int updateCount);
    void WriteControl(InputControl& control, InputValue value);

    std::string layout_;
    std::string name_;
    int deviceId_ = 0;
    InputSystem* system_ = nullptr;
    std::vector<std::unique_ptr<InputControl>> controls_;
    std::vector<InputControl*> allControls_;
    std::vector<std::vector<int>> readersOfSlot_;  // indices in allControls_
    std::vector<float> state_;
    std::vector<float> pending_;
};

}  // namespace engine
