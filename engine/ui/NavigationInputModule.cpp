/*
 * Polls three input actions and sends the result to the selected object as move, submit and cancel
 * events. SetActions looks the actions up once; Process then reads them on each call, the move
 * first. The last direction and the next repeat time carry over between calls and turn a held
 * stick or key into spaced moves.
 */
#include "engine/ui/NavigationInputModule.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

bool PressedNow(const InputAction* action) {
    return action != nullptr && action->enabled() && action->WasPressedThisFrame();
}

}  // namespace

void NavigationInputModule::SetActions(const std::shared_ptr<InputActionAsset>& asset, std::string_view mapName) {
    asset_ = asset;
    // Cleared before the lookup so that a missing asset or map leaves no pointers into the
    // previous one.
    move_ = submit_ = cancel_ = nullptr;
    lastDirection_ = MoveDirection::None;
    InputActionMap* map = asset ? asset->FindActionMap(mapName) : nullptr;
    if (map == nullptr) return;
    move_ = map->FindAction("Navigate");
    submit_ = map->FindAction("Submit");
    cancel_ = map->FindAction("Cancel");
}

MoveDirection NavigationInputModule::DirectionOf(Vector2 move, float deadzone) {
    // Compares squares to avoid a root: with a dead zone of 0.6, (0.5, 0.3) gives 0.34 against
    // 0.36 and counts as no move. Equal parts go to the vertical, so (0.7, 0.7) is Up.
    if (move.sqrMagnitude() < deadzone * deadzone) return MoveDirection::None;
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void NavigationInputModule::Process(EventSystem& eventSystem) {
    // The action pointers are plain ones, so this check must come before any use of them. It also
    // holds when no asset was set.
    if (asset_.expired()) return;
    GameObject* selected = eventSystem.currentSelectedGameObject();
    if (selected == nullptr) {
        // Forgetting the direction makes a move still held count as new once something is
        // selected.
        lastDirection_ = MoveDirection::None;
        return;
    }
    ProcessMove(eventSystem, *selected);
    // A move may have taken the selection elsewhere; submit and cancel go to the object selected now.
    BaseEventData data;
    if (PressedNow(submit_)) {
        ExecuteEvents::Execute<ISubmitHandler>(eventSystem.currentSelectedGameObject(), data, &ISubmitHandler::OnSubmit);
    }
    if (PressedNow(cancel_)) {
        ExecuteEvents::Execute<ICancelHandler>(eventSystem.currentSelectedGameObject(), data, &ICancelHandler::OnCancel);
    }
}

void NavigationInputModule::ProcessMove(EventSystem&, GameObject& selected) {
    if (move_ == nullptr || !move_->enabled()) return;
    Vector2 vector = move_->ReadValue<Vector2>();
    MoveDirection direction = DirectionOf(vector, kMoveDeadzone);
    double now = Time::unscaledTimeAsDouble();
    if (direction == MoveDirection::None) {
        // Letting go clears the direction, so pressing the same way again sends at once instead of
        // waiting for the repeat time.
        lastDirection_ = direction;
        return;
    }
    if (direction == lastDirection_ && now < nextRepeat_) return;
    // Must read lastDirection_ before it is updated. Held from time 0, a direction is sent at 0,
    // then from 0.5, then about every 0.1 s; a change of direction is sent at once and starts the
    // long delay again.
    nextRepeat_ = now + (direction == lastDirection_ ? kRepeatRateSeconds : kRepeatDelaySeconds);
    lastDirection_ = direction;
    AxisEventData data;
    data.moveVector = vector;
    data.moveDir = direction;
    ExecuteEvents::Execute<IMoveHandler>(&selected, data, &IMoveHandler::OnMove);
}

}  // namespace engine
