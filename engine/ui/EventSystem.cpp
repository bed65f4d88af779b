/*
 * Holds the UI selection and drives the input modules each frame, pointers before navigation.
 * Point queries cast a ray through the canvas registry, while the hover query only reads the
 * stored state of a pointer. A selection change runs the old object's handlers, swaps the
 * reference and then runs the new object's handlers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

EventSystem::EventSystem(Application& app)
    : FrameSystem(app, ScheduledSlot("EventSystem")),
      app_(app),
      input_(app.GetService<InputSystem>()),
      canvases_(app.GetService<CanvasRegistry>()) {}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selecting_) {
        Log::Warning("EventSystem: an object was selected while the selection was changing; ignored");
        return;
    }
    if (selected == selected_.Get()) return;
    selecting_ = true;
    // A deselect handler still sees the old object as current, a select handler already the new
    // one. Execute accepts null, so selecting from or to nothing needs no extra branch.
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), data, &IDeselectHandler::OnDeselect);
    selected_ = Ref<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* pointer = pointers_.Find(pointerId);
    return pointer != nullptr && pointer->pointerEnter.Get() != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UIRaycaster::RaycastAll(canvases_, screenPoint);
}

RaycastResult EventSystem::RaycastFirst(Vector2 screenPoint) const {
    return UIRaycaster::RaycastFirst(canvases_, screenPoint);
}

void EventSystem::Update() {
    pointers_.Process(input_);
    navigation_.Process(*this);
}

}  // namespace engine
