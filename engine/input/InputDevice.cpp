/*
 * Builds a device's control tree over a flat array of state slots and carries driver input into
 * that state. Driver calls write to a pending copy and hand it to the input system as an event.
 * ApplyState later compares the event's state with the current one, stamps the buttons that
 * crossed the press point, and only then replaces the state. Controls refer to slots by number and
 * may share them, and an index from slot to readers limits the comparison to the controls
 * affected. Attach keeps that index in step with the tree.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "engine/input/NameMatch.h"

namespace engine {
namespace {

// -1 marks an unused entry, which Attach leaves out of the slot index.
constexpr std::array<int, 4> kNoSlots{-1, -1, -1, -1};

float Digital(bool on) { return on ? 1.0f : 0.0f; }

}  // namespace

// The layout doubles as the name until AttachTo assigns one. Copying before moving relies on
// `layout_` being declared before `name_`, since members are initialized in declaration order.
InputDevice::InputDevice(std::string layout) : layout_(layout), name_(std::move(layout)) {}

InputDevice::~InputDevice() = default;

// Goes down one level of the tree per path part. An empty path never enters the loop and gives
// null.
InputControl* InputDevice::TryGetControl(std::string_view path) const {
    const std::vector<std::unique_ptr<InputControl>>* level = &controls_;
    InputControl* found = nullptr;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // The path is advanced before the search, so it is empty after the last part and the loop
        // ends. "leftStick/" therefore finds the same control as "leftStick".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        found = nullptr;
        for (const auto& control : *level) {
            if (EqualsIgnoreCase(control->name(), part)) found = control.get();
        }
        if (found == nullptr) return nullptr;
        level = &found->children();
    }
    return found;
}

InputControl& InputDevice::GetControl(std::string_view path) const {
    if (InputControl* control = TryGetControl(path)) return *control;
    throw std::invalid_argument(layout_ + " has no control '" + std::string(path) + "'");
}

// -1 stands for a device outside any input system; the "this frame" queries of its controls then
// answer false.
int InputDevice::updateCount() const { return system_ != nullptr ? system_->updateCount() : -1; }

void InputDevice::SetControl(std::string_view path, float value) { SetControl(GetControl(path), value); }

void InputDevice::SetControl(std::string_view path, Vector2 value) { SetControl(GetControl(path), value); }

void InputDevice::SetControl(InputControl& control, float value) {
    // A NaN differs even from itself, so in a slot it would make ControlsChangedBy report that
    // slot's readers for each later event.
    if (!std::isfinite(value)) throw std::invalid_argument(control.path() + " needs a finite value");
    WriteControl(control, InputValue::Of(value));
}

void InputDevice::SetControl(InputControl& control, Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw std::invalid_argument(control.path() + " needs a finite value");
    }
    WriteControl(control, InputValue::Of(value));
}

// All checks come before the first write, so a rejected call leaves the pending state as it was
// and queues nothing.
void InputDevice::WriteControl(InputControl& control, InputValue value) {
    RequireAdded();
    if (&control.device() != this) throw std::invalid_argument(control.path() + " is not a control of " + name_);
    // A stick's "up" shares its slot with the whole y axis, so writing the half would overwrite
    // the axis.
    if (control.synthetic() || control.reader() == StateReader::None) {
        throw std::invalid_argument(control.path() + " follows its parent; set the parent instead");
    }
    // A vector for a button or a single float for a stick ends here.
    if (value.type != control.valueType()) {
        throw std::invalid_argument(control.path() + " takes a " + ToString(control.valueType()) + ", not a " +
                                    ToString(value.type));
    }
    // Writes land in the pending state, so reads of the control keep giving the applied value for
    // now.
    auto slot = [&](int i) -> float& {
        return pending_[static_cast<std::size_t>(control.slots()[static_cast<std::size_t>(i)])];
    };
    switch (control.reader()) {
        case StateReader::Slot: slot(0) = value.x; break;
        case StateReader::Vector:
            slot(0) = value.x;
            slot(1) = value.y;
            break;
        case StateReader::Dpad:
            // Each direction is on or off, and exactly 0.5 is still off: (0.7, 0.7) presses up and
            // right, while (0.5, 1) presses only up.
            slot(0) = Digital(value.y > 0.5f);
            slot(1) = Digital(value.y < -0.5f);
            slot(2) = Digital(value.x < -0.5f);
            slot(3) = Digital(value.x > 0.5f);
            break;
        case StateReader::DpadAxis:
            // Both buttons are written, so a new direction releases the opposite one: -1 gives 0
            // in the positive slot and 1 in the negative.
            slot(0) = Digital(value.x > 0.5f);
            slot(1) = Digital(value.x < -0.5f);
            break;
        default: break;
    }
    // The event gets the whole pending state, so what earlier calls set on other controls stays in
    // it.
    QueueStateEvent();
}

void InputDevice::RequireAdded() const {
    if (system_ == nullptr) throw std::logic_error(name_ + " takes input only once added to the input system");
}

void InputDevice::QueueStateEvent() {
    RequireAdded();
    system_->QueueStateEvent(*this, pending_);
}

// Both arrays grow together, so one slot number is valid in either. Controls keep numbers, not
// pointers, which lets the arrays reallocate while the tree is being built.
int InputDevice::AllocateSlot() {
    state_.push_back(0.0f);
    pending_.push_back(0.0f);
    return static_cast<int>(state_.size()) - 1;
}

// Takes ownership of the control. The returned reference stays valid as the lists grow, because
// the control itself lives on the heap. A parent has to be attached before its children to keep
// `allControls_` in parent-first order.
InputControl& InputDevice::Attach(InputControl* parent, std::unique_ptr<InputControl> control) {
    InputControl& result = *control;
    for (int slot : result.slots()) {
        if (slot < 0) continue;
        if (readersOfSlot_.size() <= static_cast<std::size_t>(slot)) readersOfSlot_.resize(static_cast<std::size_t>(slot) + 1);
        // The current size is the index this control is about to get, so this loop has to run
        // before the push_back into `allControls_`.
        readersOfSlot_[static_cast<std::size_t>(slot)].push_back(static_cast<int>(allControls_.size()));
    }
    allControls_.push_back(&result);
    auto& siblings = parent != nullptr ? parent->children_ : controls_;
    siblings.push_back(std::move(control));
    return result;
}

InputControl& InputDevice::AddButton(InputControl* parent, std::string name, std::vector<std::string> usages) {
    int slot = AllocateSlot();
    return Attach(parent, std::make_unique<InputControl>(*this, parent, std::move(name), ControlType::Button,
                                                         StateReader::Slot, std::array<int, 4>{slot, -1, -1, -1},
                                                         std::move(usages)));
}

InputControl& InputDevice::AddAxis(InputControl* parent, std::string name) {
    int slot = AllocateSlot();
    return Attach(parent, std::make_unique<InputControl>(*this, parent, std::move(name), ControlType::Axis,
                                                         StateReader::Slot, std::array<int, 4>{slot, -1, -1, -1},
                                                         std::vector<std::string>{}));
}

InputControl& InputDevice::AddInteger(InputControl* parent, std::string name) {
    int slot = AllocateSlot();
    return Attach(parent, std::make_unique<InputControl>(*this, parent, std::move(name), ControlType::Integer,
                                                         StateReader::Slot, std::array<int, 4>{slot, -1, -1, -1},
                                                         std::vector<std::string>{}));
}

InputControl& InputDevice::AddVector(InputControl* parent, std::string name) {
    int x = AllocateSlot();
    int y = AllocateSlot();
    InputControl& vector = Attach(parent, std::make_unique<InputControl>(*this, parent, std::move(name),
                                                                         ControlType::Vector2, StateReader::Vector,
                                                                         std::array<int, 4>{x, y, -1, -1},
                                                                         std::vector<std::string>{}));
    // The children read their parent's slots and get none of their own, so setting "x" also moves
    // the vector, and the other way round.
    for (auto [childName, slot] : {std::pair{"x", x}, std::pair{"y", y}}) {
        Attach(&vector, std::make_unique<InputControl>(*this, &vector, childName, ControlType::Axis, StateReader::Slot,
                                                       std::array<int, 4>{slot, -1, -1, -1}, std::vector<std::string>{}));
    }
    return vector;
}

InputControl& InputDevice::AddStick(std::string name) {
    InputControl& stick = AddVector(nullptr, std::move(name));
    int x = stick.slots()[0];
    int y = stick.slots()[1];
    struct Half {
        const char* name;
        StateReader reader;
        int slot;
    };
    // Opposite directions share one slot and differ only in the sign they read: with y at -0.6,
    // "down" reads 0.6 and "up" reads 0.
    for (const Half& half : {Half{"up", StateReader::PositiveHalf, y}, Half{"down", StateReader::NegativeHalf, y},
                             Half{"left", StateReader::NegativeHalf, x}, Half{"right", StateReader::PositiveHalf, x}}) {
        Attach(&stick, std::make_unique<InputControl>(*this, &stick, half.name, ControlType::Button, half.reader,
                                                      std::array<int, 4>{half.slot, -1, -1, -1},
                                                      std::vector<std::string>{}));
    }
    return stick;
}

// Here the four buttons own the slots and the vector is computed from them, the reverse of a
// stick, so they can be set one by one. The slot order up, down, left, right is what the Dpad
// reader expects.
InputControl& InputDevice::AddDpad(std::string name) {
    std::array<int, 4> slots{};
    for (int& slot : slots) slot = AllocateSlot();
    InputControl& dpad = Attach(nullptr, std::make_unique<InputControl>(*this, nullptr, std::move(name),
                                                                        ControlType::Vector2, StateReader::Dpad, slots,
                                                                        std::vector<std::string>{}));
    const char* names[] = {"up", "down", "left", "right"};
    for (std::size_t i = 0; i < 4; ++i) {
        Attach(&dpad, std::make_unique<InputControl>(*this, &dpad, names[i], ControlType::Button, StateReader::Slot,
                                                     std::array<int, 4>{slots[i], -1, -1, -1},
                                                     std::vector<std::string>{}));
    }
    // DpadAxis subtracts its second slot from its first, so the positive direction goes first:
    // right before left here, up before down for y.
    Attach(&dpad, std::make_unique<InputControl>(*this, &dpad, "x", ControlType::Axis, StateReader::DpadAxis,
                                                 std::array<int, 4>{slots[3], slots[2], -1, -1},
                                                 std::vector<std::string>{}));
    Attach(&dpad, std::make_unique<InputControl>(*this, &dpad, "y", ControlType::Axis, StateReader::DpadAxis,
                                                 std::array<int, 4>{slots[0], slots[1], -1, -1},
                                                 std::vector<std::string>{}));
    return dpad;
}

// Without slots a group is in no reader list, so ControlsChangedBy never returns it.
InputControl& InputDevice::AddGroup(std::string name) {
    return Attach(nullptr, std::make_unique<InputControl>(*this, nullptr, std::move(name), ControlType::Group,
                                                          StateReader::None, kNoSlots, std::vector<std::string>{}));
}

// The system is not owned and has to outlive the attachment. Detach clears only the pointer, so
// the id and name assigned here remain afterwards.
void InputDevice::AttachTo(InputSystem& system, int deviceId, std::string name) {
    system_ = &system;
    deviceId_ = deviceId;
    name_ = std::move(name);
}

// Compares with the applied state, so it has to run before that state is replaced. Slots beyond
// the shorter of the two states are ignored.
std::vector<InputControl*> InputDevice::ControlsChangedBy(std::span<const float> state) const {
    std::vector<int> indices;
    for (std::size_t slot = 0; slot < state_.size() && slot < state.size(); ++slot) {
        if (state_[slot] == state[slot] || slot >= readersOfSlot_.size()) continue;
        indices.insert(indices.end(), readersOfSlot_[slot].begin(), readersOfSlot_[slot].end());
    }
    // A control that reads several changed slots is listed once for each. If a stick is the first
    // control, moving both axes collects 0, 1, 5, 6, 0, 2, 3, 4; sorting and removing duplicates
    // leaves 0 to 6, which is also parent-first order.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::vector<InputControl*> controls;
    for (int index : indices) controls.push_back(allControls_[static_cast<std::size_t>(index)]);
    return controls;
}

// Has to be asked before ApplyState, which changes both the stamps and the state it relies on.
bool InputDevice::TurnsBackButtonsOf(std::span<const float> state, int updateCount) const {
    for (InputControl* button : ControlsChangedBy(state)) {
        if (!button->isButton()) continue;
        bool pressed = button->IsPressedIn(state);
        // Only the opposite stamp counts. A button pressed in update 7 gives true if `state`
        // releases it in update 7, but not if its value merely rises from 0.6 to 0.9 while it
        // stays pressed.
        if (pressed ? button->releasedUpdate_ == updateCount : button->pressedUpdate_ == updateCount) return true;
    }
    return false;
}

std::vector<InputControl*> InputDevice::ApplyState(std::span<const float> state, int updateCount) {
    std::vector<InputControl*> pressed;
    for (InputControl* button : ControlsChangedBy(state)) {
        if (!button->isButton()) continue;
        bool before = button->IsPressedIn(state_);
        bool after = button->IsPressedIn(state);
        // A value can change without crossing the press point; that is neither a press nor a
        // release.
        if (before == after) continue;
        if (after) {
            // Press and release have separate stamps, so a button that does both in one update
            // answers true to both queries.
            button->pressedUpdate_ = updateCount;
            // Stick directions are stamped like other buttons but left out of the result.
            if (!button->synthetic()) pressed.push_back(button);
        } else {
            button->releasedUpdate_ = updateCount;
        }
    }
    // Replaced only after the loop, which needs the old values for `before`. The state takes over
    // the length of the incoming one, so that has to hold one float per slot.
    state_.assign(state.begin(), state.end());
    return pressed;
}

}  // namespace engine
