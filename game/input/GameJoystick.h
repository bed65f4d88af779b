#pragma once

#include <optional>

#include "game/foundation/EventParam.h"
#include "game/input/Joystick.h"

namespace gloam {

// The game's touch joystick. Right after a press it first decides, at the physics rate, between a swipe (a
// fast flick, which starts a dodge roll) and a normal move; only a normal move reaches the base joystick's
// press, drag and gestures. Its direction is turned by the camera's yaw, so up means away from the camera.
// Pause hides it and ends any press.
class GameJoystick final : public Joystick {
public:
    enum class MotionState { Undecided = 0, Swipe = 1, JoystickNormalMove = 2 };

    // The background follows a finger pulled beyond `moveThreshold`.
    bool isFloatingJoystick = false;
    // Use the yaw captured at the press rather than the live one.
    bool updateAngleOnPointerDown = true;
    // Camera yaw in degrees, pushed by the active input handler.
    float inputAngle = 0.0f;
    float inputAngleOnInputDown = 0.0f;
    float moveThreshold = 1.0f;
    // Seconds after the press within which a swipe must happen.
    float timeForSwipeDetection = 0.1f;
    bool swipeActive = true;
    // No joystick movement while the gesture is undecided.
    bool movementBlocked = true;
    // A swipe counts only when the finger lifts.
    bool releaseNeeded = false;

    float WidthPercentageNeeded() const { return percentageOfWidthNeededForSwipe_; }
    // Also recomputes the swipe threshold in pixels from the current screen width.
    void SetWidthPercentageNeeded(float percentage);
    float swipePixelThreshold() const { return swipePixelThreshold_; }
    MotionState motionState() const { return motionState_; }

    engine::Vector2 Direction() const override;

    // Taps off, any press released, the joystick hidden.
    void DisableJoystick();
    void EnableJoystick();
    void RollComplete(const EventParam& eventParam);

    void PointerDown(const engine::PointerEventData* pointer) override;
    void Drag(const engine::PointerEventData* pointer) override;
    void PointerUp(const engine::PointerEventData* pointer) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    static void Reflect(engine::Fields<GameJoystick>& fields);

private:
    void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius) override;
    void DecideMotion();
    void ListenForRollEnd(bool listen);
    void OnGameplayIsPaused(const EventParam&);
    void OnGameplayIsUnpaused(const EventParam&);
    // The press's pointer as the event system sees it now, or as it was at the press.
    const engine::PointerEventData* PressPointer() const;

    float percentageOfWidthNeededForSwipe_ = 30.0f;
    engine::Vector2 fixedPosition_;
    MotionState motionState_ = MotionState::Undecided;
    bool touchInputStart_ = false;
    // A press is in progress: between a pointer down and its release.
    bool gestureActive_ = false;
    std::optional<engine::PointerEventData> lastPointerEventData_;
    engine::Vector3 mousePos_;
    engine::Vector2 touchPos_;
    float swipeTimer_ = 0.0f;
    bool speedThresholdPassed_ = false;
    engine::Vector2 lastSwipeDirection_;
    float swipePixelCount_ = 0.0f;
    float swipePixelThreshold_ = 0.0f;
    int touchReferenceId_ = 0;
    bool rootStart_ = false;
    bool listeningForRoll_ = false;
    bool listeningForPause_ = false;
};

inline engine::EnumDescription<GameJoystick::MotionState> ReflectEnum(GameJoystick::MotionState) {
    return {"GameJoystick.MotionState",
            {{"Undecided", GameJoystick::MotionState::Undecided},
             {"Swipe", GameJoystick::MotionState::Swipe},
             {"JoystickNormalMove", GameJoystick::MotionState::JoystickNormalMove}}};
}

}  // namespace gloam
