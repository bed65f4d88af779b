#pragma once

#include <array>
#include <vector>

#include "engine/input/InputDevice.h"

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int touchId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::None;
};

// Up to ten fingers in the controls "touch0" to "touch9", each with "press", "position", "touchId" and "phase".
// A touch reads Began or Moved in the update that applied it, Stationary after, and Ended or Canceled for one
// update before its slot frees.
class Touchscreen : public InputDevice {
public:
    static constexpr int kMaxTouches = 10;

    Touchscreen();

    // Touch ids are positive and unique among the touches in progress.
    void BeginTouch(int touchId, Vector2 position);
    void MoveTouch(int touchId, Vector2 position);
    void EndTouch(int touchId);
    void CancelTouch(int touchId);

    // The touches of this update, by slot.
    std::vector<Touch> touches() const;
    int touchCount() const { return static_cast<int>(touches().size()); }
    Touch GetTouch(int index) const;

private:
    struct TouchSlots {
        int press;
        int x;
        int y;
        int touchId;
        int phase;
    };

    int FindPending(int touchId) const;
    int CheckedPending(int touchId) const;
    void WriteTouch(int index, int touchId, Vector2 position, TouchPhase phase, bool pressed);
    void Finish(int touchId, TouchPhase phase);
    void BeginUpdate() override;

    std::array<TouchSlots, kMaxTouches> slots_{};
};

}  // namespace engine
