/*
 * Keeps touches as float slots in the device's state and turns touch calls into state events.
 * BeginTouch, MoveTouch and Finish check a request against the pending state, then WriteTouch
 * fills the slots there and queues an event. BeginUpdate ages the phases, and touches() reads the
 * current state back as Touch values. All of them reach the floats through slots_, the state
 * indexes that the constructor records.
 */
#include "engine/input/Touchscreen.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// State holds only floats, so a phase is stored as its enum number; integers this small survive
// the round trip exactly.
TouchPhase PhaseOf(float value) { return static_cast<TouchPhase>(static_cast<int>(value)); }

float Stored(TouchPhase phase) { return static_cast<float>(static_cast<int>(phase)); }

void RequireFinite(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        throw std::invalid_argument("A touch position must be finite");
    }
}

}  // namespace

Touchscreen::Touchscreen() : InputDevice("Touchscreen") {
    for (int i = 0; i < kMaxTouches; ++i) {
        InputControl& touch = AddGroup("touch" + std::to_string(i));
        TouchSlots& slots = slots_[static_cast<std::size_t>(i)];
        // Keeping the state indexes spares later calls a lookup by control name. A vector's first
        // slot is x and its second is y.
        slots.press = AddButton(&touch, "press").slots()[0];
        InputControl& position = AddVector(&touch, "position");
        slots.x = position.slots()[0];
        slots.y = position.slots()[1];
        slots.touchId = AddInteger(&touch, "touchId").slots()[0];
        slots.phase = AddInteger(&touch, "phase").slots()[0];
    }
}

// Searches the pending state, so a touch begun earlier in the same frame is found before its event
// is applied.
int Touchscreen::FindPending(int touchId) const {
    const std::vector<float>& pending = pendingState();
    for (int i = 0; i < kMaxTouches; ++i) {
        const TouchSlots& slots = slots_[static_cast<std::size_t>(i)];
        TouchPhase phase = PhaseOf(pending[static_cast<std::size_t>(slots.phase)]);
        // An ended touch keeps its id until it ages, so the id alone is not enough. Its id may be
        // begun again at once, in another slot.
        bool inProgress = phase != TouchPhase::None && phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
        if (inProgress && static_cast<int>(pending[static_cast<std::size_t>(slots.touchId)]) == touchId) return i;
    }
    return -1;
}

// Turns the -1 of FindPending into an exception, so MoveTouch and Finish hold a valid slot index
// before they write.
int Touchscreen::CheckedPending(int touchId) const {
    int index = FindPending(touchId);
    if (index < 0) throw std::invalid_argument("No touch " + std::to_string(touchId) + " is in progress");
    return index;
}

// The checks come before any write, so a refused touch leaves the pending state as it was.
void Touchscreen::BeginTouch(int touchId, Vector2 position) {
    RequireAdded();
    RequireFinite(position);
    // Freed slots are reset to id 0, so that value cannot name a real touch.
    if (touchId <= 0) throw std::invalid_argument("Touch ids are positive, not " + std::to_string(touchId));
    if (FindPending(touchId) >= 0) throw std::invalid_argument("Touch " + std::to_string(touchId) + " is already down");
    const std::vector<float>& pending = pendingState();
    for (int i = 0; i < kMaxTouches; ++i) {
        // A touch that has just ended still holds its slot until BeginUpdate frees it, so a new
        // touch does not overwrite its final phase.
        if (PhaseOf(pending[static_cast<std::size_t>(slots_[static_cast<std::size_t>(i)].phase)]) != TouchPhase::None) {
            continue;
        }
        WriteTouch(i, touchId, position, TouchPhase::Began, true);
        return;
    }
    throw std::invalid_argument("All " + std::to_string(kMaxTouches) + " touches are in use");
}

void Touchscreen::MoveTouch(int touchId, Vector2 position) {
    RequireAdded();
    RequireFinite(position);
    WriteTouch(CheckedPending(touchId), touchId, position, TouchPhase::Moved, true);
}

void Touchscreen::EndTouch(int touchId) { Finish(touchId, TouchPhase::Ended); }

void Touchscreen::CancelTouch(int touchId) { Finish(touchId, TouchPhase::Canceled); }

void Touchscreen::Finish(int touchId, TouchPhase phase) {
    RequireAdded();
    int index = CheckedPending(touchId);
    const TouchSlots& slots = slots_[static_cast<std::size_t>(index)];
    const std::vector<float>& pending = pendingState();
    // An end or cancel carries no position, so the last one is read back and written again
    // unchanged.
    Vector2 position(pending[static_cast<std::size_t>(slots.x)], pending[static_cast<std::size_t>(slots.y)]);
    WriteTouch(index, touchId, position, phase, false);
}

void Touchscreen::WriteTouch(int index, int touchId, Vector2 position, TouchPhase phase, bool pressed) {
    const TouchSlots& slots = slots_[static_cast<std::size_t>(index)];
    std::vector<float>& pending = pendingState();
    pending[static_cast<std::size_t>(slots.press)] = pressed ? 1.0f : 0.0f;
    pending[static_cast<std::size_t>(slots.x)] = position.x;
    pending[static_cast<std::size_t>(slots.y)] = position.y;
    pending[static_cast<std::size_t>(slots.touchId)] = static_cast<float>(touchId);
    pending[static_cast<std::size_t>(slots.phase)] = Stored(phase);
    // Queued after all five writes, so one event covers the whole change to the touch.
    QueueStateEvent();
}

void Touchscreen::BeginUpdate() {
    // Phases age once per update, in the applied and the pending state alike.
    for (std::vector<float>* side : {&appliedState(), &pendingState()}) {
        // The pending side must age too: BeginTouch takes only slots whose pending phase is None,
        // so without this ten finished touches would block every slot for good.
        for (const TouchSlots& slots : slots_) {
            float& phase = (*side)[static_cast<std::size_t>(slots.phase)];
            switch (PhaseOf(phase)) {
                // A finger that is held still needs no further calls; it stays Stationary until a
                // move or an end is written.
                case TouchPhase::Began:
                case TouchPhase::Moved: phase = Stored(TouchPhase::Stationary); break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    // Only the phase and id are reset. The old position stays in the slot, and
                    // touches() passes over it because of the phase.
                    phase = Stored(TouchPhase::None);
                    (*side)[static_cast<std::size_t>(slots.touchId)] = 0.0f;
                    break;
                default: break;
            }
        }
    }
}

std::vector<Touch> Touchscreen::touches() const {
    std::vector<Touch> result;
    std::span<const float> current = state();
    for (const TouchSlots& slots : slots_) {
        TouchPhase phase = PhaseOf(current[static_cast<std::size_t>(slots.phase)]);
        // Free slots are skipped, so a place in the result is not a slot number: with touch0 and
        // touch2 in use, touch2 is at index 1.
        if (phase == TouchPhase::None) continue;
        result.push_back({static_cast<int>(current[static_cast<std::size_t>(slots.touchId)]),
                          Vector2(current[static_cast<std::size_t>(slots.x)], current[static_cast<std::size_t>(slots.y)]),
                          phase});
    }
    return result;
}

Touch Touchscreen::GetTouch(int index) const {
    // Each call builds the whole list, so a loop does better to keep one touches() result. An
    // index can shift when an earlier slot frees, while the touch id stays the same.
    std::vector<Touch> all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        throw std::invalid_argument("Touch index " + std::to_string(index) + " is out of range");
    }
    return all[static_cast<std::size_t>(index)];
}

}  // namespace engine
