/*
 * Turns pointer positions into a stick direction and sorts each press into tap, hold or plain
 * drag. PointerDown starts a press and passes it to Drag, which scales the position to the
 * background's radius and lets HandleInput apply the dead zone and the limit of 1. Update times
 * still presses, starts holds and moves the handle, while PointerUp picks the closing event and
 * resets the state. Readers get the stored input through Direction, which snaps and filters it on
 * each call. Start must have run first, since it finds the rectangles the rest works on.
 */
#include "game/input/Joystick.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace gloam {

using engine::Vector2;

namespace {

// An axis with zero size yields 0 instead of infinity or NaN, so a collapsed background gives no
// input.
Vector2 Divide(Vector2 a, Vector2 b) {
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

}  // namespace

void Joystick::SetDeadZone(float value) { deadZone_ = std::fabs(value); }

void Joystick::SetCanceling(bool value) {
    if (value == isCanceling_) return;
    // Listeners run before the flag changes, so IsCanceling still reports the old value to them.
    if (value) {
        onEnteredCancelZone.Invoke();
    } else {
        onExitedCancelZone.Invoke();
    }
    isCanceling_ = value;
}

float Joystick::CanvasScale() const {
    engine::Canvas* canvas = canvas_.Get();
    return canvas != nullptr ? canvas->rootCanvas().scaleFactor() : 1.0f;
}

void Joystick::Start() {
    deadZone_ = std::fabs(deadZone_);
    baseRect_ = GetComponent<engine::RectTransform>();
    canvas_ = GetComponentInParent<engine::Canvas>(true);
    if (backgroundObject) background_ = backgroundObject->GetComponent<engine::RectTransform>();
    if (handleObject) handle_ = handleObject->GetComponent<engine::RectTransform>();
    for (engine::RectTransform* rect : {background_.Get(), handle_.Get()}) {
        // Drag takes the background's local origin as its centre, which holds only with a centred
        // pivot.
        if (rect != nullptr) rect->pivot = Vector2(0.5f, 0.5f);
    }
    if (handle_) handle_->anchoredPosition = Vector2::zero();
    isHoldActive_ = false;
    isHoldAvailable = true;
    // PointerUp restores these sizes after a hold, in case a listener or subclass resized the
    // images.
    if (background_) backgroundDefaultSizeDelta_ = background_->sizeDelta;
    if (handle_) handleDefaultSizeDelta_ = handle_->sizeDelta;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f) return value;
    float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // The angle is measured from straight up, so 0 and 180 are vertical and 90 is horizontal. For
    // input (0.3, 0.9) it is about 18 degrees: x snaps to 0 and y to 1. At 45 degrees neither test
    // matches and both axes keep their full sign, giving a diagonal.
    float angle = Vector2::Angle(input_, Vector2::up());
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

Vector2 Joystick::Direction() const {
    Vector2 raw = input_;
    if (snapX) raw.x = SnapFloat(raw.x, AxisOptions::Horizontal);
    if (snapY) raw.y = SnapFloat(raw.y, AxisOptions::Vertical);
    const engine::AnimationCurve& filter = isHoldActive_ ? alternateDirectionFilter : directionFilter;
    return raw.normalized() * filter.Evaluate(raw.magnitude());
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal) input_.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) input_.x = 0.0f;
}

void Joystick::PointerDown(const engine::PointerEventData* pointer) {
    pressed_ = true;
    isCanceling_ = false;
    pressTime_ = 0.0f;
    stationaryPress_ = true;
    onPointerDown.Invoke();
    // A first touch outside the dead zone clears the still-press flag at once, so it can become
    // neither tap nor hold.
    Drag(pointer);
}

void Joystick::Drag(const engine::PointerEventData* pointer) {
    if (pointer == nullptr || !background_) return;
    isDragging = true;
    Vector2 centre = background_->LocalToScreen(Vector2::zero());
    Vector2 radius = background_->sizeDelta * 0.5f;
    // With a 200 unit background and a canvas scale of 2, the radius is 200 pixels, so a finger
    // 100 pixels right of centre gives 0.5.
    input_ = Divide(pointer->position - centre, radius * CanvasScale());
    FormatInput();
    HandleInput(input_.magnitude(), input_.normalized(), radius);
    // This must follow HandleInput, so that the handle shows the limited input: a finger at 1.5
    // radii leaves it at the rim.
    lastDragPos = Vector2::Scale(radius, input_) * handleRange;
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/) {
    if (magnitude > deadZone_) {
        // Moving out of the dead zone ends the still press for good; returning does not bring it
        // back. During a hold the flag is left alone, as movement is then aiming.
        if (!isHoldActive_) {
            stationaryPress_ = false;
            pressTime_ = 0.0f;
        }
        if (magnitude > 1.0f) input_ = normalised;
        return;
    }
    input_ = Vector2::zero();
}

void Joystick::Update() {
    if (stationaryPress_ && HoldMotionEnabled && TutorialHoldEnabledOverride) {
        pressTime_ += engine::Time::deltaTime();
        if (pressTime_ >= holdThreshold && !isHoldActive_) {
            if (isHoldAvailable) {
                isHoldActive_ = true;
                onHoldStart.Invoke();
            } else {
                // The timer is not reset here, so a still press repeats this each frame until a
                // hold becomes available or the press ends.
                onHoldRejected.Invoke();
            }
        }
    }
    // A hold starts from a still stick, so it normally enters the cancel zone in the same frame.
    if (isHoldActive_) SetCanceling(Direction().sqrMagnitude() <= cancelZoneRange * cancelZoneRange);
    if (isDragging && handle_) handle_->anchoredPosition = lastDragPos;
}

void Joystick::PointerUp(const engine::PointerEventData* /*pointer*/) {
    // Without a press in progress there is nothing to end: no tap, hold or up event.
    if (!pressed_) {
        ResetPress();
        return;
    }
    if (isHoldActive_) {
        // The direction is read afresh because a drag may have arrived since Update last set the
        // cancel flag. With a range of 0.1, an output of 0.08 cancels and 0.2 finishes.
        if (Direction().sqrMagnitude() > cancelZoneRange * cancelZoneRange) {
            onHoldFinish.Invoke();
        } else {
            onHoldCanceled.Invoke();
        }
        if (background_) background_->sizeDelta = backgroundDefaultSizeDelta_;
        if (handle_) handle_->sizeDelta = handleDefaultSizeDelta_;
    } else if (stationaryPress_ && TapMotionEnabled && TutorialTapEnabledOverride) {
        onTap.Invoke();
    }
    // Hold and tap listeners above can still read the final direction; onPointerUp listeners find
    // the stick already at rest.
    ResetPress();
    onPointerUp.Invoke();
}

void Joystick::ResetPress() {
    pressed_ = false;
    input_ = Vector2::zero();
    lastDragPos = Vector2::zero();
    stationaryPress_ = false;
    isHoldActive_ = false;
    isDragging = false;
    pressTime_ = 0.0f;
    if (handle_) handle_->anchoredPosition = Vector2::zero();
}

void Joystick::OnDisable() {
    if (pressed_) PointerUp(nullptr);
}

void Joystick::ForceNewInput(float inputMagnitude, Vector2 joystickPositionNormalized) {
    if (!background_) return;
    Vector2 radius = background_->sizeDelta * joystickScale * 0.5f;
    input_ = joystickPositionNormalized;
    HandleInput(inputMagnitude, joystickPositionNormalized.normalized(), radius);
    // The offset uses the position as passed, even where HandleInput zeroed or shortened the
    // stored input. For a 200 unit background at scale 2, position (0.5, 0) moves the handle 100
    // units right and the background 100 left.
    Vector2 offset = Vector2::Scale(radius, joystickPositionNormalized) * handleRange;
    if (handle_) handle_->anchoredPosition = offset;
    background_->anchoredPosition -= offset;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    if (!baseRect_ || !background_) return Vector2::zero();
    std::optional<Vector2> local = baseRect_->ScreenToLocal(screenPosition);
    if (!local) return Vector2::zero();
    Vector2 size = baseRect_->rect().size();
    // Adding pivot times size measures the point from the lower left corner, and subtracting
    // anchorMax times size measures it from the anchor. With width 1000, pivot 0.5 and anchor 0,
    // local x of -400 becomes 100.
    return *local - Vector2::Scale(background_->anchorMax, size) + Vector2::Scale(baseRect_->pivot, size);
}

void Joystick::Reflect(engine::Fields<Joystick>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("directionFilter", &Joystick::directionFilter);
    fields.Field("alternateDirectionFilter", &Joystick::alternateDirectionFilter);
    fields.Field("handleRange", &Joystick::handleRange);
    fields.Field("holdThreshold", &Joystick::holdThreshold);
    // Going through the setter keeps a loaded dead zone from being negative.
    fields.Property("deadZone", &Joystick::DeadZone, &Joystick::SetDeadZone);
    fields.Field("axisOptions", &Joystick::axisOptions);
    fields.Field("snapX", &Joystick::snapX);
    fields.Field("snapY", &Joystick::snapY);
    fields.Field("joystickScale", &Joystick::joystickScale);
    fields.Field("backgroundObject", &Joystick::backgroundObject);
    fields.Field("handleObject", &Joystick::handleObject);
    fields.Field("cancelZoneRange", &Joystick::cancelZoneRange);
}

void FixedJoystick::Reflect(engine::Fields<FixedJoystick>& fields) { fields.Base<Joystick>(); }

}  // namespace gloam
