#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// What every UI event carries. A handler marks it used to tell the sender it was dealt with.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// One pointer (the mouse, or one finger) as the event system tracks it between frames. Positions are screen
// pixels from the lower-left corner.
struct PointerEventData : BaseEventData {
    // -1 for the left mouse button; a touch's own id for a finger.
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The front-most hit under the pointer now, and the one when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over, the one that took the press, the raw object hit by the press, and the
    // one that takes drags.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // The object of the previous press, for counting double clicks.
    Ref<GameObject> lastPress;
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of potential drags may switch this off to get drags from the first move.
    bool useDragThreshold = true;
    int clickCount = 0;
    // Unscaled time of the last click, for counting double clicks.
    double clickTime = 0;
    bool pressed = false;
};

// A move of the selection by the navigation action.
enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
