/*
 * Turns the readings of an action's binding slots into phase changes and callbacks, one Evaluate
 * per input update. Evaluate reads the slots, settles the pressed state, then runs either the
 * interaction path or the routine for the action's type, and these report through Fire. The index
 * driver_ names the slot that currently supplies value_ and activeControl_. Callbacks may enable
 * or disable the action in the middle of this; serial_ then changes and the evaluation stops
 * there. Enable has to come first, since Evaluate does nothing on a disabled action.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <exception>

#include "engine/core/ErrorBoundary.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

constexpr float kPressPoint = InputSettings::defaultPressPoint;
// Releasing has its own threshold so a trigger hovering near the press point does not flicker. A
// press point of 0.5 with a threshold of 0.75, for example, would hold until the magnitude falls
// below 0.375.
constexpr float kReleasePoint = InputSettings::defaultPressPoint * InputSettings::buttonReleaseThreshold;

InputValue RestValue(const InputValue& like) { return {like.type, 0.0f, 0.0f}; }

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type)
    : map_(&map), name_(std::move(name)), id_(std::move(id)), type_(type) {}

std::string InputAction::DebugName() const { return map_->name() + "/" + name_; }

// The stored update number equals the system's count just for the update that recorded it, so
// nothing has to be cleared afterwards. The initial -1 means it has not happened yet.
bool InputAction::WasPressedThisFrame() const {
    return pressedUpdate_ >= 0 && pressedUpdate_ == map_->asset().system().updateCount();
}

bool InputAction::WasReleasedThisFrame() const {
    return releasedUpdate_ >= 0 && releasedUpdate_ == map_->asset().system().updateCount();
}

bool InputAction::WasPerformedThisFrame() const {
    return performedUpdate_ >= 0 && performedUpdate_ == map_->asset().system().updateCount();
}

// Follows slot order and does not remove duplicates: a control bound twice is listed twice.
std::vector<InputControl*> InputAction::controls() const {
    std::vector<InputControl*> result;
    for (const BindingSlot& slot : slots_) {
        if (slot.control != nullptr) result.push_back(slot.control);
        for (const BindingSlot::Part& part : slot.parts) result.push_back(part.control);
    }
    return result;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // Tells a Fire further up the call stack that its evaluation is out of date.
    ++serial_;
    phase_ = InputActionPhase::Waiting;
    for (BindingSlot& slot : slots_) StartSlot(slot);
}

// State is reset before the cancel goes out, so a callback polling the action reads it at rest.
// activeControl_ is cleared afterwards, which lets the callback still see which control had driven
// it.
void InputAction::Disable(double now) {
    if (!enabled_) return;
    enabled_ = false;
    int serial = ++serial_;
    bool wasInProgress = inProgress();
    ResetRuntime();
    if (wasInProgress) Fire(InputActionPhase::Canceled, now);
    activeControl_ = nullptr;
    // If the cancel callback enabled the action again, serial_ has moved on and the phase set by
    // Enable must stand.
    if (serial == serial_) phase_ = InputActionPhase::Disabled;
}

void InputAction::ResetRuntime() {
    for (BindingSlot& slot : slots_) slot.ResetInteractions();
    driver_ = -1;
    value_ = {};
    lastPerformed_ = {};
    actuation_ = 0.0f;
    pressed_ = false;
}

// Swaps in newly resolved slots while the action may be enabled or in progress. Sources are
// matched by binding and control; an unmatched slot on an enabled action takes its starting
// readings here, and on a disabled one it waits for Enable.
void InputAction::ReplaceSlots(std::vector<BindingSlot> slots, double now) {
    // Bindings that stay keep their processors, interactions and readings.
    for (BindingSlot& slot : slots) {
        auto old = std::find_if(slots_.begin(), slots_.end(), [&](const BindingSlot& s) { return s.SameSource(slot); });
        if (old != slots_.end()) {
            slot.TakeStateOf(*old);
        } else if (enabled_) {
            StartSlot(slot);
        }
    }
    int driver = -1;
    if (driver_ >= 0) {
        // driver_ is an index, so it must be translated to the new order. The old slots have given
        // up their processors and interactions by now, but the binding and control compared here
        // are untouched.
        const BindingSlot& current = slots_[static_cast<std::size_t>(driver_)];
        auto kept = std::find_if(slots.begin(), slots.end(), [&](const BindingSlot& s) { return s.SameSource(current); });
        if (kept != slots.end()) driver = static_cast<int>(kept - slots.begin());
    }
    bool lostDriver = driver_ >= 0 && driver < 0;
    slots_ = std::move(slots);
    driver_ = driver;
    interactive_ = std::any_of(slots_.begin(), slots_.end(), [](const BindingSlot& s) { return !s.interactions.empty(); });
    std::vector<InputControl*> bound = controls();
    // The remembered control may belong to a binding that is gone, so it is dropped unless a new
    // slot still uses it.
    if (std::find(bound.begin(), bound.end(), activeControl_) == bound.end()) activeControl_ = nullptr;
    // An action held by interactions whose binding went away would otherwise stay in progress.
    if (lostDriver && inProgress() && interactive_) {
        ResetRuntime();
        Fire(InputActionPhase::Canceled, now);
    }
}

// All slots are read before any callback runs, so callbacks see pressed state and magnitude that
// belong to this update. One slot with interactions is enough to send the whole action down the
// interaction path, whatever its type.
void InputAction::Evaluate(double now, int updateCount) {
    if (!enabled_) return;
    currentUpdate_ = updateCount;
    for (BindingSlot& slot : slots_) ReadSlot(slot);
    UpdatePressed(updateCount);
    if (interactive_) {
        EvaluateInteractions(now);
        return;
    }
    switch (type_) {
        case InputActionType::Button: EvaluateButton(now); break;
        case InputActionType::Value: EvaluateValue(now); break;
        case InputActionType::PassThrough: EvaluatePassThrough(now); break;
    }
}

void InputAction::ReadRaw(BindingSlot& slot) {
    if (!slot.isComposite()) {
        slot.raw = slot.control->ReadValue();
        slot.activeControl = slot.control;
        return;
    }
    // Each part takes its strongest control; the strongest of all is the composite's active control.
    std::array<float, Vector2Composite::kPartCount> parts{};
    slot.activeControl = nullptr;
    float best = 0.0f;
    for (BindingSlot::Part& part : slot.parts) {
        InputValue value = part.control->ReadValue();
        for (auto& processor : part.processors) value = processor->ProcessValue(value, part.control);
        float magnitude = value.magnitude();
        float& strongest = parts[static_cast<std::size_t>(part.part)];
        // Controls on the same part do not add up: readings of 0.6 and 1.0 give 1.0.
        strongest = std::max(strongest, magnitude);
        // A resting control never gets past this, so an idle composite has no active control. On a
        // tie the earlier part stays.
        if (magnitude <= best) continue;
        best = magnitude;
        slot.activeControl = part.control;
    }
    slot.raw = InputValue::Of(Vector2Composite::Evaluate(parts, slot.mode));
}

// Without the initial state check, a stick already at 0.8 becomes the baseline and is ignored
// until it reads something else. With the check the slot is live at once, and a resting previous
// value makes the held stick count as a change for a pass-through action.
void InputAction::StartSlot(BindingSlot& slot) {
    ReadRaw(slot);
    slot.baseline = slot.raw;
    slot.live = initialStateCheck_;
    slot.previous = initialStateCheck_ ? RestValue(slot.raw) : slot.raw;
}

void InputAction::ReadSlot(BindingSlot& slot) {
    ReadRaw(slot);
    slot.value = slot.raw;
    for (auto& processor : slot.processors) slot.value = processor->ProcessValue(slot.value, slot.activeControl);
    slot.magnitude = slot.value.magnitude();
    // Movement is judged on the raw value, before processors can alter it. Once live, a slot stays
    // so until StartSlot runs on it again.
    if (!slot.live && !(slot.raw == slot.baseline)) slot.live = true;
}

void InputAction::UpdatePressed(int updateCount) {
    float strongest = 0.0f;
    for (const BindingSlot& slot : slots_) {
        if (slot.live) strongest = std::max(strongest, slot.magnitude);
    }
    actuation_ = strongest;
    // Between the two thresholds the earlier state is kept.
    bool pressed = pressed_ ? strongest >= kReleasePoint : strongest >= kPressPoint;
    if (pressed == pressed_) return;
    pressed_ = pressed;
    (pressed ? pressedUpdate_ : releasedUpdate_) = updateCount;
}

// Gives -1 when no live slot has a magnitude above zero; otherwise the earliest of the strongest,
// unless the driver ties with it. With slots 0 and 1 both at 1.0 and slot 1 driving, the answer
// stays 1.
int InputAction::Strongest() const {
    int best = -1;
    float bestMagnitude = 0.0f;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const BindingSlot& slot = slots_[i];
        if (!slot.live || slot.magnitude <= bestMagnitude) continue;
        best = static_cast<int>(i);
        bestMagnitude = slot.magnitude;
    }
    // The driving binding keeps the action on a tie, so equal presses do not hand it back and forth.
    if (best >= 0 && driver_ >= 0 && driver_ != best) {
        const BindingSlot& current = slots_[static_cast<std::size_t>(driver_)];
        if (current.live && current.magnitude >= bestMagnitude) best = driver_;
    }
    return best;
}

void InputAction::Drive(int slot) {
    driver_ = slot;
    // activeControl_ is left alone, so the cancel that follows can still name the last control.
    if (slot < 0) {
        value_ = {};
        return;
    }
    const BindingSlot& driving = slots_[static_cast<std::size_t>(slot)];
    value_ = driving.value;
    activeControl_ = driving.activeControl;
}

// Started and performed go out in the same update, and performed is skipped if the started
// callback switched the action off or on. The phase then stays at performed until the release
// point is passed.
void InputAction::EvaluateButton(double now) {
    Drive(Strongest());
    float actuation = driver_ >= 0 ? slots_[static_cast<std::size_t>(driver_)].magnitude : 0.0f;
    if (phase_ == InputActionPhase::Waiting) {
        if (actuation < kPressPoint) return;
        startTime_ = now;
        if (Fire(InputActionPhase::Started, now)) Fire(InputActionPhase::Performed, now);
        return;
    }
    if (actuation < kReleasePoint) Fire(InputActionPhase::Canceled, now);
}

// No press point applies here; any magnitude above zero starts the action. Readings of 0.3, 0.3,
// 0.5 and 0 give started and performed, nothing, performed, then canceled.
void InputAction::EvaluateValue(double now) {
    Drive(Strongest());
    if (phase_ == InputActionPhase::Waiting) {
        if (driver_ < 0) return;
        startTime_ = now;
        // Recorded before the callbacks so that an unchanged value stays silent on the next
        // update.
        lastPerformed_ = value_;
        if (Fire(InputActionPhase::Started, now)) Fire(InputActionPhase::Performed, now);
        return;
    }
    if (driver_ < 0) {
        Fire(InputActionPhase::Canceled, now);
        return;
    }
    if (value_ == lastPerformed_) return;
    lastPerformed_ = value_;
    Fire(InputActionPhase::Performed, now);
}

// Slots do not compete by strength here: one that changed reports by itself, so a single update
// can perform several times.
void InputAction::EvaluatePassThrough(double now) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        BindingSlot& slot = slots_[i];
        bool changed = !(slot.raw == slot.previous);
        // Updated even for a slot that is not live yet, and before the callback, so one change is
        // not reported twice.
        slot.previous = slot.raw;
        if (!changed || !slot.live) continue;
        driver_ = static_cast<int>(i);
        value_ = slot.value;
        activeControl_ = slot.activeControl;
        if (!Fire(InputActionPhase::Performed, now)) return;
        // Back at rest, nothing is left in progress to cancel.
        if (slot.magnitude == 0.0f) phase_ = InputActionPhase::Waiting;
    }
}

// A driving slot has the action to itself: the other slots' interactions are not processed until
// it is back to waiting, and a slot freed here is first replaced in the next update.
void InputAction::EvaluateInteractions(double now) {
    if (driver_ >= 0) {
        BindingSlot& driving = slots_[static_cast<std::size_t>(driver_)];
        value_ = driving.value;
        activeControl_ = driving.activeControl;
        std::vector<InputActionPhase> phases = Interact(driving, now);
        if (!FireAll(phases, now)) return;
        if (driving.interactionPhase == InputActionPhase::Waiting) driver_ = -1;
        return;
    }
    // With nothing in progress, the first binding whose interaction starts takes the action.
    int best = Strongest();
    // Keeps ReadValue useful for polling even while no interaction has started.
    value_ = best >= 0 ? slots_[static_cast<std::size_t>(best)].value : InputValue{};
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        BindingSlot& slot = slots_[i];
        if (!slot.live) continue;
        std::vector<InputActionPhase> phases = Interact(slot, now);
        if (phases.empty()) continue;
        driver_ = static_cast<int>(i);
        value_ = slot.value;
        activeControl_ = slot.activeControl;
        startTime_ = now;
        if (!FireAll(phases, now)) return;
        if (slot.interactionPhase == InputActionPhase::Waiting) driver_ = -1;
        return;
    }
}

// Advances one slot and returns the phases it went through, without calling listeners. The slot's
// phase is stored before the caller fires them, so a callback that resets the slot is not
// overwritten afterwards.
std::vector<InputActionPhase> InputAction::Interact(BindingSlot& slot, double now) {
    if (slot.interactions.empty()) {
        // A binding without interactions of its own presses like a button.
        InputInteractionContext context(slot.interactionPhase, slot.magnitude, now);
        if (context.phase() == InputActionPhase::Waiting && context.ControlIsActuated(kPressPoint)) {
            context.Started();
            context.Performed();
        } else if (context.phase() != InputActionPhase::Waiting && slot.magnitude < kReleasePoint) {
            context.Canceled();
        }
        slot.interactionPhase = context.phase();
        return context.transitions();
    }
    if (slot.activeInteraction >= 0) {
        InputInteractionContext context(slot.interactionPhase, slot.magnitude, now);
        slot.interactions[static_cast<std::size_t>(slot.activeInteraction)]->Process(context);
        slot.interactionPhase = context.phase();
        // Resets the whole list, so the next press is offered to the interactions from the first
        // one on.
        if (slot.interactionPhase == InputActionPhase::Waiting) slot.ResetInteractions();
        return context.transitions();
    }
    // The first interaction in the list that reacts owns the binding until it is back to waiting.
    for (std::size_t k = 0; k < slot.interactions.size(); ++k) {
        InputInteractionContext context(InputActionPhase::Waiting, slot.magnitude, now);
        slot.interactions[k]->Process(context);
        if (context.transitions().empty()) continue;
        slot.interactionPhase = context.phase();
        // An interaction can start and finish within one call; it then leaves no owner behind.
        if (slot.interactionPhase == InputActionPhase::Waiting) {
            slot.ResetInteractions();
        } else {
            slot.activeInteraction = static_cast<int>(k);
        }
        return context.transitions();
    }
    return {};
}

bool InputAction::FireAll(const std::vector<InputActionPhase>& phases, double now) {
    for (InputActionPhase phase : phases) {
        if (!Fire(phase, now)) return false;
    }
    return true;
}

// Sets the phase before calling listeners, so they see it on the action as well as in the context.
// A cancel carries an empty value whatever value_ holds. An exception from a listener is reported
// and goes no further, so the action's phases carry on.
bool InputAction::Fire(InputActionPhase phase, double now) {
    int serial = serial_;
    phase_ = phase;
    if (phase == InputActionPhase::Performed) performedUpdate_ = currentUpdate_;
    InputValue value = phase == InputActionPhase::Canceled ? InputValue{} : value_;
    CallbackContext context(*this, phase, activeControl_, value, now, startTime_);
    Notifier<const CallbackContext&>& listeners =
        phase == InputActionPhase::Started ? started : phase == InputActionPhase::Performed ? performed : canceled;
    try {
        listeners.Invoke(context);
    } catch (const std::exception& e) {
        ReportException(nullptr, DebugName() + " " + ToString(phase), e.what());
    } catch (...) {
        ReportException(nullptr, DebugName() + " " + ToString(phase), "unknown exception");
    }
    // Returning early leaves the phase that Enable or Disable set. Going on would overwrite it
    // with waiting after a cancel.
    if (serial != serial_) return false;
    if (phase == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    return true;
}

}  // namespace engine
