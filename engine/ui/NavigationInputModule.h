#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;
class InputAction;
class InputActionAsset;

// Moves, submits and cancels from a UI action map, sent to the event system's selected object: a move when
// the navigation action's direction changes and then again while it is held (after a delay, at a rate), a
// submit or cancel when their actions are pressed. Nothing is sent while an action is disabled.
class NavigationInputModule {
public:
    static constexpr float kMoveDeadzone = 0.6f;
    static constexpr double kRepeatDelaySeconds = 0.5;
    static constexpr double kRepeatRateSeconds = 0.1;

    // Uses the actions "Navigate", "Submit" and "Cancel" of the named map of the asset; each may be missing.
    // The asset is not kept alive: once it is gone nothing is sent.
    void SetActions(const std::shared_ptr<InputActionAsset>& asset, std::string_view mapName);
    void ClearActions() { SetActions(nullptr, {}); }

    void Process(EventSystem& eventSystem);

    static MoveDirection DirectionOf(Vector2 move, float deadzone);

private:
    void ProcessMove(EventSystem& eventSystem, GameObject& selected);

    std::weak_ptr<InputActionAsset> asset_;
    InputAction* move_ = nullptr;
    InputAction* submit_ = nullptr;
    InputAction* cancel_ = nullptr;
    MoveDirection lastDirection_ = MoveDirection::None;
    double nextRepeat_ = 0;
};

}  // namespace engine
