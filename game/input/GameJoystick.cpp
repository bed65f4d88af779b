/*
 * Sorts each press of the game's joystick into a swipe or a normal move and passes the matching
 * events on to the base joystick. PointerDown resets the gesture state, FixedUpdate samples the
 * finger or mouse and hands over to DecideMotion, and Drag, Update and PointerUp consult
 * motionState_ to see what may reach the base. rootStart_ records whether the base has had its
 * press, so that it isn't sent twice. Events from outside also steer it: pause and unpause hide
 * and show the object, and the end of a dodge roll turns a finished swipe back into normal
 * movement.
 */
#include "game/input/GameJoystick.h"

#include <cmath>
#include <limits>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/EventManager.h"

namespace gloam {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// Null also when a touchscreen exists but has no finger on it, which sends FixedUpdate to the
// mouse instead.
engine::Touchscreen* TouchscreenWithTouches() {
    auto* touchscreen = engine::InputSystem::Current().GetDevice<engine::Touchscreen>();
    return touchscreen != nullptr && touchscreen->touchCount() > 0 ? touchscreen : nullptr;
}

}  // namespace

// The pixel value is worked out here and nowhere else: 30 percent of a 1080 pixel wide screen
// gives 324 pixels. The multiplication is done in float, so no fraction is lost.
void GameJoystick::SetWidthPercentageNeeded(float percentage) {
    percentageOfWidthNeededForSwipe_ = percentage;
    swipePixelThreshold_ = percentage * static_cast<float>(engine::Screen::width()) / 100.0f;
}

// Rotates the base direction by the negated yaw. With a yaw of 90 degrees, a stick pushed up (0,
// 1) gives c = 0 and s = -1, so the result is (1, 0).
Vector2 GameJoystick::Direction() const {
    Vector2 base = Joystick::Direction();
    float r = (updateAngleOnPointerDown ? inputAngleOnInputDown : inputAngle) * -kDegreesToRadians;
    float c = std::cos(r);
    float s = std::sin(r);
    return {base.x * c - base.y * s, base.x * s + base.y * c};
}

void GameJoystick::Start() {
    Joystick::Start();
    // Must be read before a press moves the background, since PointerUp puts it back to this
    // position.
    if (backgroundRect()) fixedPosition_ = backgroundRect()->anchoredPosition;
    // Setting the percentage to its own value looks idle, but it fills swipePixelThreshold_, which
    // is 0 until then.
    SetWidthPercentageNeeded(percentageOfWidthNeededForSwipe_);
    EventManager::StartListening(EventManager::OnGameplayIsPaused,
                                 EventHandler::Bind(*this, &GameJoystick::OnGameplayIsPaused));
    EventManager::StartListening(EventManager::OnGameplayIsUnpaused,
                                 EventHandler::Bind(*this, &GameJoystick::OnGameplayIsUnpaused));
    listeningForPause_ = true;
}

// The pause listeners last until here rather than until OnDisable: pausing deactivates the object,
// and the unpause event must still arrive to activate it again.
void GameJoystick::OnDestroy() {
    if (listeningForPause_) {
        EventManager::StopListening(EventManager::OnGameplayIsPaused,
                                    EventHandler::Bind(*this, &GameJoystick::OnGameplayIsPaused));
        EventManager::StopListening(EventManager::OnGameplayIsUnpaused,
                                    EventHandler::Bind(*this, &GameJoystick::OnGameplayIsUnpaused));
        listeningForPause_ = false;
    }
}

void GameJoystick::OnEnable() {
    if (swipeActive) ListenForRollEnd(true);
}

void GameJoystick::OnDisable() {
    Joystick::OnDisable();
    ListenForRollEnd(false);
}

// The flag makes repeated calls harmless, so OnEnable and OnDisable can call this without knowing
// the current state and a handler is never added twice.
void GameJoystick::ListenForRollEnd(bool listen) {
    if (listen == listeningForRoll_) return;
    auto handler = EventHandler::Bind(*this, &GameJoystick::RollComplete);
    if (listen) {
        EventManager::StartListening(EventManager::DodgeRollComplete, handler);
    } else {
        EventManager::StopListening(EventManager::DodgeRollComplete, handler);
    }
    listeningForRoll_ = listen;
}

void GameJoystick::OnGameplayIsPaused(const EventParam&) { DisableJoystick(); }
void GameJoystick::OnGameplayIsUnpaused(const EventParam&) { EnableJoystick(); }

void GameJoystick::DisableJoystick() {
    TapMotionEnabled = false;
    // A null pointer marks a release forced by code, so PointerUp doesn't turn an undecided press
    // into a tap. It runs before the object is deactivated.
    PointerUp(nullptr);
    gameObject().SetActive(false);
}

void GameJoystick::EnableJoystick() {
    TapMotionEnabled = true;
    gameObject().SetActive(true);
}

// Other states are left alone: a new press may already be undecided when the roll ends.
void GameJoystick::RollComplete(const EventParam&) {
    if (motionState_ == MotionState::Swipe) motionState_ = MotionState::JoystickNormalMove;
}

// Null when the last swipe-enabled press came without pointer data. The fallback points into
// lastPointerEventData_, so the result must not be kept past the next PointerDown, which resets
// it.
const engine::PointerEventData* GameJoystick::PressPointer() const {
    if (!lastPointerEventData_) return nullptr;
    if (auto* events = engine::Application::Current().FindService<engine::EventSystem>()) {
        if (const engine::PointerEventData* live = events->FindPointer(lastPointerEventData_->pointerId)) return live;
    }
    return &*lastPointerEventData_;
}

void GameJoystick::PointerDown(const engine::PointerEventData* pointer) {
    // Frozen here so that, with updateAngleOnPointerDown set, a camera turning during the press
    // doesn't bend the direction.
    inputAngleOnInputDown = inputAngle;
    gestureActive_ = true;
    if (pointer != nullptr && backgroundRect()) backgroundRect()->anchoredPosition = ScreenPointToAnchoredPosition(pointer->position);
    // Without swipes there is nothing to decide, so the base gets its press at once and
    // FixedUpdate stays out of it.
    if (!swipeActive) {
        Joystick::PointerDown(pointer);
        rootStart_ = true;
        motionState_ = MotionState::JoystickNormalMove;
        return;
    }
    // With movement free during the decision the base press runs now, and only now.
    if (!movementBlocked) Joystick::PointerDown(pointer);
    engine::Touchscreen* touches = TouchscreenWithTouches();
    if (touches != nullptr) touchReferenceId_ = touches->GetTouch(0).touchId;
    motionState_ = MotionState::Undecided;
    // True if the base press ran above; otherwise DecideMotion or PointerUp has to supply it
    // later.
    rootStart_ = !movementBlocked;
    swipeTimer_ = 0.0f;
    swipePixelCount_ = 0.0f;
    speedThresholdPassed_ = false;
    touchInputStart_ = true;
    lastPointerEventData_.reset();
    // Kept as a copy because DecideMotion needs the press after this call has returned.
    if (pointer != nullptr) lastPointerEventData_ = *pointer;
    // Both start positions are taken at the press, so the first sample in FixedUpdate measures
    // movement since the press and not since an earlier gesture.
    if (auto* mouse = engine::InputSystem::Current().GetDevice<engine::Mouse>()) mousePos_ = Vector3(mouse->position());
    if (touches != nullptr) touchPos_ = touches->GetTouch(0).position;
}

void GameJoystick::FixedUpdate() {
    if (motionState_ != MotionState::Undecided) return;
    swipeTimer_ += engine::Time::fixedDeltaTime();
    // Undecided is also the resting state, so this flag is what tells a running press from no
    // press at all.
    if (!touchInputStart_) return;
    Vector2 delta;
    if (engine::Touchscreen* touches = TouchscreenWithTouches()) {
        Vector2 position = touches->GetTouch(0).position;
        delta = position - touchPos_;
        touchPos_ = position;
    } else {
        auto* mouse = engine::InputSystem::Current().GetDevice<engine::Mouse>();
        // With neither a touch nor a held left button there is no sample, and no decision is made
        // in this step.
        if (mouse == nullptr || !mouse->button("leftButton").isPressed()) return;
        Vector3 position(mouse->position());
        Vector3 moved = position - mousePos_;
        mousePos_ = position;
        delta = Vector2(moved.x, moved.y);
    }
    // Adds up the length of the path, not the distance from the start: 200 pixels right and 200
    // back count as 400.
    swipePixelCount_ += delta.magnitude();
    speedThresholdPassed_ = swipePixelCount_ > swipePixelThreshold_;
    // A finger that holds still for a step keeps its last direction, and a zero vector is never
    // normalised.
    if (delta.magnitude() > std::numeric_limits<float>::epsilon()) lastSwipeDirection_ = delta.normalized();
    DecideMotion();
}

void GameJoystick::DecideMotion() {
    // Tested before the timeout, so a flick that crosses the threshold in the very step in which
    // time runs out still counts as a swipe.
    if (!releaseNeeded && speedThresholdPassed_) {
        engine::Log::Debug("Swipe detected");
        motionState_ = MotionState::Swipe;
        // Screen up becomes forward on the ground plane: a flick of (0, 1) is passed on as (0, 0,
        // 1).
        Swipe(Vector3(lastSwipeDirection_.x, 0.0f, lastSwipeDirection_.y).normalized());
        return;
    }
    // Applies to releaseNeeded as well: a long enough flick that isn't lifted before this time
    // becomes a normal move.
    if (swipeTimer_ < timeForSwipeDetection) return;
    motionState_ = MotionState::JoystickNormalMove;
    const engine::PointerEventData* press = PressPointer();
    // The finger may have travelled while the gesture was undecided, so the background is centred
    // on it again before the base press below.
    if (press != nullptr && backgroundRect()) backgroundRect()->anchoredPosition = ScreenPointToAnchoredPosition(press->position);
    if (!rootStart_) {
        Joystick::PointerDown(press);
        rootStart_ = true;
    }
}

void GameJoystick::Drag(const engine::PointerEventData* pointer) {
    // Drags are dropped during a swipe, and while undecided unless the base has already had its
    // press.
    if (motionState_ == MotionState::JoystickNormalMove || (motionState_ == MotionState::Undecided && rootStart_)) {
        Joystick::Drag(pointer);
    }
}

void GameJoystick::Update() {
    if (motionState_ == MotionState::JoystickNormalMove || (motionState_ == MotionState::Undecided && !movementBlocked)) {
        Joystick::Update();
    }
}

void GameJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius) {
    // Shifts the background by the excess alone: with a radius of (100, 100), a threshold of 1 and
    // a magnitude of 1.3 to the right, it moves 30 to the right. It stays put during a hold.
    if (isFloatingJoystick && magnitude > moveThreshold && !IsHoldActive() && backgroundRect()) {
        backgroundRect()->anchoredPosition += Vector2::Scale(radius, normalised) * (magnitude - moveThreshold);
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

void GameJoystick::PointerUp(const engine::PointerEventData* pointer) {
    touchInputStart_ = false;
    if (!gestureActive_) {
        // Nothing is pressed: a forced release only makes sure the base joystick is at rest.
        Joystick::PointerUp(nullptr);
        return;
    }
    gestureActive_ = false;
    if (motionState_ == MotionState::Undecided) {
        if (releaseNeeded && speedThresholdPassed_) {
            engine::Log::Debug("Swipe detected");
            motionState_ = MotionState::Swipe;
            Swipe(Vector3(lastSwipeDirection_.x, 0.0f, lastSwipeDirection_.y).normalized());
            // Leaves the state at Swipe, unlike the end of this method, so that RollComplete or
            // the next press can move it on.
            return;
        }
        // A quick lift is a whole press at the moment of lifting; a release forced by code is not a tap.
        if (!rootStart_ && pointer != nullptr) Joystick::PointerDown(pointer);
        Joystick::PointerUp(pointer);
    } else if (motionState_ == MotionState::JoystickNormalMove) {
        // Undoes the shifts made by PointerDown, DecideMotion and HandleInput.
        if (backgroundRect()) backgroundRect()->anchoredPosition = fixedPosition_;
        Joystick::PointerUp(pointer);
    }
    // Back to the resting state; touchInputStart_, cleared above, keeps FixedUpdate from deciding
    // anything in it.
    motionState_ = MotionState::Undecided;
    rootStart_ = false;
}

void GameJoystick::Reflect(engine::Fields<GameJoystick>& fields) {
    fields.Base<Joystick>();
    fields.Field("isFloatingJoystick", &GameJoystick::isFloatingJoystick);
    fields.Field("updateAngleOnPointerDown", &GameJoystick::updateAngleOnPointerDown);
    fields.Field("moveThreshold", &GameJoystick::moveThreshold);
    fields.Field("timeForSwipeDetection", &GameJoystick::timeForSwipeDetection);
    fields.Field("swipeActive", &GameJoystick::swipeActive);
    fields.Field("movementBlocked", &GameJoystick::movementBlocked);
    fields.Field("releaseNeeded", &GameJoystick::releaseNeeded);
    // Registered with its setter rather than as a plain field, so that a value written through
    // reflection also updates the pixel threshold.
    fields.Property("percentageOfWidthNeededForSwipe", &GameJoystick::WidthPercentageNeeded,
                    &GameJoystick::SetWidthPercentageNeeded);
}

}  // namespace gloam
