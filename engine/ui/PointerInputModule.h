#pragma once

#include <map>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;
class InputSystem;

// Turns the mouse and the touches of the input system into pointer events on UI objects, once per frame:
// enter and exit as the pointer moves, down on press, up and click on release, and begin-drag, drag and
// end-drag while a press moves. The mouse is pointer -1 (its left button); each touch is its own touch id.
class PointerInputModule {
public:
    // Presses this close in time on the same object count as one more click.
    static constexpr double kDoubleClickSeconds = 0.3;

    explicit PointerInputModule(EventSystem& eventSystem) : eventSystem_(eventSystem) {}

    void Process(const InputSystem& input);
    // None for a pointer not seen or already lifted.
    const PointerEventData* Find(int pointerId) const;

private:
    void ProcessMouse(const InputSystem& input);
    void ProcessTouches(const InputSystem& input);
    // Moves the pointer to `position` and finds what it is over.
    GameObject* Track(PointerEventData& data, Vector2 position, bool first);
    void Press(PointerEventData& data, GameObject* over, bool isTouch);
    void Release(PointerEventData& data, GameObject* over, bool isTouch);
    void Drag(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void ExitAll(PointerEventData& data);

    EventSystem& eventSystem_;
    std::map<int, PointerEventData> pointers_;
    // Objects the pointer is inside, from the entered object up, per pointer.
    std::map<int, std::vector<Ref<GameObject>>> hovered_;
};

}  // namespace engine
