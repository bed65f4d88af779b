/*
 * Turns device state into pointer events. For one pointer, Track refreshes the position, movement
 * and object under it, then Press and Release react to button or touch changes, ExitAndEnter
 * updates hovering and Drag handles movement. The state that links frames lives in pointers_ and
 * hovered_, both keyed by pointer id. The mouse entry stays once made, while a touch's entries are
 * erased when it ends. The order within a frame matters, since later steps read the flags and
 * references set by earlier ones.
 */
#include "engine/ui/PointerInputModule.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

// Shares both maps with the touch ids, so a touch must not use this id.
constexpr int kMousePointer = -1;

// The nearest object that is `object` or above it and also above (or is) `other`.
GameObject* CommonRoot(GameObject* object, GameObject* other) {
    // A null on either side gives no common object, which makes ExitAndEnter walk the whole chain
    // up to the root.
    if (object == nullptr || other == nullptr) return nullptr;
    for (Transform* at = &object->transform(); at != nullptr; at = at->parent()) {
        if (&other->transform() == at || other->transform().IsChildOf(*at)) return &at->gameObject();
    }
    return nullptr;
}

}  // namespace

// The result points into pointers_, so for a touch it is good only until the release erases the
// entry.
const PointerEventData* PointerInputModule::Find(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void PointerInputModule::Process(const InputSystem& input) {
    ProcessMouse(input);
    ProcessTouches(input);
}

void PointerInputModule::ProcessMouse(const InputSystem& input) {
    Mouse* mouse = input.GetDevice<Mouse>();
    if (mouse == nullptr) return;
    // Must be asked before the lookup below, because operator[] inserts the missing entry.
    bool first = !pointers_.contains(kMousePointer);
    PointerEventData& data = pointers_[kMousePointer];
    data.pointerId = kMousePointer;
    GameObject* over = Track(data, mouse->position(), first);
    InputControl& left = mouse->button("leftButton");
    // Press comes before release, so a button that went down and up within one frame still gets
    // both.
    if (left.wasPressedThisFrame()) Press(data, over, false);
    if (left.wasReleasedThisFrame()) Release(data, over, false);
    ExitAndEnter(data, over);
    // After a release this does nothing, because Release has cleared `pressed`.
    Drag(data);
}

void PointerInputModule::ProcessTouches(const InputSystem& input) {
    Touchscreen* screen = input.GetDevice<Touchscreen>();
    if (screen == nullptr) return;
    for (const Touch& touch : screen->touches()) {
        bool first = !pointers_.contains(touch.touchId);
        PointerEventData& data = pointers_[touch.touchId];
        data.pointerId = touch.touchId;
        GameObject* over = Track(data, touch.position, first);
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A touch that began and ended inside one frame is first seen released: it still presses.
        if (touch.phase == TouchPhase::Began || first) Press(data, over, true);
        if (released) {
            // Release sends the exit events through hovered_, so the two erases must follow it.
            // They end the life of `data`, and the `continue` keeps the code below from using it.
            Release(data, over, true);
            pointers_.erase(touch.touchId);
            hovered_.erase(touch.touchId);
            continue;
        }
        ExitAndEnter(data, over);
        Drag(data);
    }
}

GameObject* PointerInputModule::Track(PointerEventData& data, Vector2 position, bool first) {
    // A new pointer has no earlier position to measure from. Without this case its first delta
    // would be a jump from the default position.
    data.delta = first ? Vector2::zero() : position - data.position;
    data.position = position;
    data.used = false;
    data.pointerCurrentRaycast = eventSystem_.RaycastFirst(position);
    return data.pointerCurrentRaycast.gameObject.Get();
}

void PointerInputModule::Press(PointerEventData& data, GameObject* over, bool isTouch) {
    data.eligibleForClick = true;
    // With no movement, Drag returns early in the frame of the press, so a drag starts in a later
    // frame at the soonest.
    data.delta = Vector2::zero();
    data.dragging = false;
    // Set anew on each press, before OnInitializePotentialDrag below, where a handler such as
    // Slider may turn it off.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressed = true;

    // Pressing anywhere but on the selected object (or on what selects it) lets the selection go.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != eventSystem_.currentSelectedGameObject()) {
        eventSystem_.SetSelectedGameObject(nullptr);
    }
    // A new touch has not hovered before, so its enter events are sent here, ahead of the down
    // event. A touch that is already released gets them only here, since ProcessTouches then skips
    // its later call.
    if (isTouch) ExitAndEnter(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses is still remembered, so that Release can match
    // it.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    double now = Time::unscaledTimeAsDouble();
    // The gap is measured from the previous press, not from the first of the series. Presses on
    // one object at 10.0, 10.2 and 10.4 seconds count 1, 2 and 3, and one at 10.8 starts again at
    // 1.
    bool repeat = pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;

    data.pointerPress = Ref<GameObject>(pressed);
    // Release clears pointerPress, so the repeat test needs this second reference that outlives
    // it.
    data.lastPress = data.pointerPress;
    data.rawPointerPress = Ref<GameObject>(over);
    // Looked up separately from the pressed object, so the two may differ, as with a button inside
    // a draggable panel. Drag settles that case.
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (data.pointerDrag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), data,
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

// Sends up, then click, then end-drag, and clears the references only afterwards because the
// events still need them.
void PointerInputModule::Release(PointerEventData& data, GameObject* over, bool isTouch) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click needs the same handler under the pointer now as at the press. The null test
    // matters because two missing handlers would otherwise compare equal. Dragging the pressed
    // object itself leaves it eligible.
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);

    data.eligibleForClick = false;
    data.pressed = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    data.rawPointerPress.Reset();
    if (isTouch) ExitAll(data);
}

void PointerInputModule::Drag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.Get();
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!data.pressed || dragged == nullptr || data.delta.sqrMagnitude() == 0.0f) return;
    if (!data.dragging) {
        // Measured from the press, so slow movement adds up. With a threshold of 10, steps of 4 in
        // one direction reach 4, 8 and then 12, and the third begins the drag.
        float moved = Vector2::Distance(data.pressPosition, data.position);
        if (data.useDragThreshold && moved < eventSystem_.pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A press that turned into a drag of another object is let go without a click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        // With the reference cleared, this block runs once per press and Release finds no pressed
        // object to click.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(dragged, data, &IDragHandler::OnDrag);
}

void PointerInputModule::ExitAll(PointerEventData& data) {
    // The list is taken out first, so handlers that touch hovered_ cannot disturb the loop. A
    // moved-from vector has unspecified contents, hence the explicit clear.
    std::vector<Ref<GameObject>> left = std::move(hovered_[data.pointerId]);
    hovered_[data.pointerId].clear();
    for (const Ref<GameObject>& object : left) {
        ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), data, &IPointerExitHandler::OnPointerExit);
    }
    data.pointerEnter.Reset();
}

void PointerInputModule::ExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    // Two nulls with entries still listed mean the entered object is gone while others remain
    // hovered, so the code goes on to exit those.
    if (newEnter == oldEnter && (newEnter != nullptr || hovered_[data.pointerId].empty())) return;
    if (newEnter == nullptr || oldEnter == nullptr) {
        ExitAll(data);
        if (newEnter == nullptr) return;
    }
    // Objects at or above the common one keep their hover. Moving from C to D, both children of B,
    // exits C and enters D, and B hears nothing. Moving from C to B only exits C.
    GameObject* common = CommonRoot(oldEnter, newEnter);
    // The reference stays good while handlers run, because std::map does not move its elements
    // when other keys are added.
    std::vector<Ref<GameObject>>& hovered = hovered_[data.pointerId];
    for (Transform* at = oldEnter ? &oldEnter->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (common != nullptr && &at->gameObject() == common) break;
        GameObject* leaving = &at->gameObject();
        ExecuteEvents::Execute<IPointerExitHandler>(leaving, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(hovered, [leaving](const Ref<GameObject>& entry) { return entry.Get() == leaving; });
    }
    // Set between the two walks: exit handlers still see the old object here, and enter handlers
    // see the new one.
    data.pointerEnter = Ref<GameObject>(newEnter);
    for (Transform* at = &newEnter->transform(); at != nullptr; at = at->parent()) {
        if (common != nullptr && &at->gameObject() == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(&at->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        hovered.emplace_back(at->gameObject());
    }
}

}  // namespace engine
