#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/NavigationInputModule.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class CanvasRegistry;
class InputActionAsset;
class InputSystem;

// The UI's input: pointer events on the front-most UI object under each pointer, and the selected object
// that keyboard and gamepad navigation move and submit and cancel go to. It runs once per frame, right after
// the input system has applied the frame's device state.
class EventSystem : public FrameSystem {
public:
    explicit EventSystem(Application& app);

    static EventSystem& Current() { return Application::Current().GetService<EventSystem>(); }

    // A press that moves this many pixels begins a drag.
    float pixelDragThreshold = 10.0f;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (none clears the selection). Selecting from inside a
    // select or deselect handler is refused with a warning.
    void SetSelectedGameObject(GameObject* selected);

    // Keyboard and gamepad moves, submits and cancels come from this map's "Navigate", "Submit" and "Cancel".
    void SetNavigationActions(const std::shared_ptr<InputActionAsset>& asset, std::string_view mapName) {
        navigation_.SetActions(asset, mapName);
    }

    // Whether the pointer (-1 the mouse, else a touch id) is over a UI object that a raycast hits.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    const PointerEventData* FindPointer(int pointerId) const { return pointers_.Find(pointerId); }

    // Every UI graphic under the screen point, the front-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    RaycastResult RaycastFirst(Vector2 screenPoint) const;

    // Engine side.
    void Update();

private:
    void OnFrame() override { Update(); }

    Application& app_;
    InputSystem& input_;
    CanvasRegistry& canvases_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    PointerInputModule pointers_{*this};
    NavigationInputModule navigation_;
};

}  // namespace engine
