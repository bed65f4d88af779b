#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace gloam {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

inline engine::EnumDescription<AxisOptions> ReflectEnum(AxisOptions) {
    return {"AxisOptions",
            {{"Both", AxisOptions::Both}, {"Horizontal", AxisOptions::Horizontal}, {"Vertical", AxisOptions::Vertical}}};
}

// The on-screen touch joystick: a background image with a handle that follows the finger. Besides the
// direction it tells gestures apart: a still press released early is a tap, a still press held past
// `holdThreshold` is a hold (when one is available), and a hold released with the stick back in the small
// cancel zone is cancelled. Every release ends the press once, and a release forced by code (no pointer)
// works in every state.
class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    // Input magnitude to output magnitude, and the same while a hold aims.
    engine::AnimationCurve directionFilter = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve alternateDirectionFilter = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Notifier<> onPointerDown;
    engine::Notifier<> onPointerUp;
    engine::Notifier<> onHoldStart;
    engine::Notifier<> onHoldCanceled;
    engine::Notifier<> onHoldRejected;
    engine::Notifier<> onHoldFinish;
    engine::Notifier<> onTap;
    engine::Notifier<> onEnteredCancelZone;
    engine::Notifier<> onExitedCancelZone;
    engine::Notifier<engine::Vector3> onSwipe;
    // Handle travel as a fraction of the background radius.
    float handleRange = 1.0f;
    // Seconds of still press before a hold.
    float holdThreshold = 0.2f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    // Size factor of a forced input and of the targeting look.
    float joystickScale = 2.0f;
    engine::Ref<engine::GameObject> backgroundObject;
    engine::Ref<engine::GameObject> handleObject;
    // Set every frame from the hero's energy.
    bool isHoldAvailable = true;
    bool HoldMotionEnabled = true;
    bool TapMotionEnabled = true;
    bool TutorialTapEnabledOverride = true;
    bool TutorialHoldEnabledOverride = true;
    // Radius of the cancel zone, in output magnitude.
    float cancelZoneRange = 0.1f;
    engine::Vector2 lastDragPos;
    bool isDragging = false;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    virtual engine::Vector2 Direction() const;
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float value);
    bool IsHoldActive() const { return isHoldActive_; }
    bool IsCanceling() const { return isCanceling_; }
    // Raises the enter or exit event when the value changes.
    void SetCanceling(bool value);
    engine::Vector2 rawInput() const { return input_; }
    bool isStationaryPress() const { return stationaryPress_; }
    // A press is in progress: pressed and not yet released.
    bool isPressed() const { return pressed_; }

    // Places the input as if the finger were at that position, scaled by `joystickScale`.
    void ForceNewInput(float inputMagnitude, engine::Vector2 joystickPositionNormalized);
    void Swipe(engine::Vector3 direction) { onSwipe.Invoke(direction); }
    // The anchored position that puts the background under a screen point; (0, 0) when it cannot convert.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;
    void FormatInput();

    // The UI event contract. A release with no pointer (code forcing it) is the same release.
    void OnPointerDown(engine::PointerEventData& eventData) override { PointerDown(&eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Drag(&eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { PointerUp(&eventData); }
    virtual void PointerDown(const engine::PointerEventData* pointer);
    virtual void Drag(const engine::PointerEventData* pointer);
    virtual void PointerUp(const engine::PointerEventData* pointer);
    // A press still in progress when the joystick goes away is released, so it ends exactly once.
    void OnDisable() override;

    void Start() override;
    void Update() override;

    static void Reflect(engine::Fields<Joystick>& fields);

protected:
    virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius);
    engine::RectTransform* backgroundRect() const { return background_.Get(); }
    engine::RectTransform* handleRect() const { return handle_.Get(); }
    float CanvasScale() const;

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    void ResetPress();

    float deadZone_ = 0.0f;
    engine::Ref<engine::RectTransform> background_;
    engine::Ref<engine::RectTransform> handle_;
    engine::Ref<engine::RectTransform> baseRect_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Vector2 input_;
    float pressTime_ = 0.0f;
    bool stationaryPress_ = false;
    bool isHoldActive_ = false;
    bool isCanceling_ = false;
    bool pressed_ = false;
    engine::Vector2 backgroundDefaultSizeDelta_;
    engine::Vector2 handleDefaultSizeDelta_;
};

// A joystick with nothing of its own, for screens that want a plain stick.
class FixedJoystick final : public Joystick {
public:
    static void Reflect(engine::Fields<FixedJoystick>& fields);
};

}  // namespace gloam
