/*
 * Turns the state and events of the on-screen joystick into movement, turning, aiming and dodge
 * rolls. Once OnEnable has found the stick and hooked its events, Update either aims, during a
 * hold, or steers, and both paths hand their result to RotationUpdate through rotationDirection_.
 * Hold events switch joystickState_ between the two paths, taps raise tapBuffer_, and a swipe
 * starts a routine that turns the hero before it rolls. Moving the stick empties the tap buffer,
 * and disabling the handler unhooks the events.
 */
#include "game/input/PlayerInputHandler.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/routines/Waits.h"
#include "game/hero/DodgeRollAbility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kBackRollAngle = 135.0f;
constexpr float kMaxTurnSeconds = 0.1f;
constexpr float kSlowTimeScale = 0.99f;

}  // namespace

PlayerCharacter* PlayerInputHandler::Hero() const {
    if (PlayerCharacter* hero = character.Get()) return hero;
    return GetComponentInParent<PlayerCharacter>(true);
}

bool PlayerInputHandler::JoystickInCancelZone() const {
    GameJoystick* stick = joystick_.Get();
    return stick != nullptr && stick->IsCanceling();
}

float PlayerInputHandler::GetCurrentSpeed() {
    PlayerCharacter* hero = Hero();
    return hero != nullptr ? lastMoveInputVector_.magnitude() * hero->movementSpeed.currentValue() : 0.0f;
}

// Works out the product itself instead of calling the virtual GetCurrentSpeed, whose keyboard and
// gamepad override returns zero under a movement lock.
Vector3 PlayerInputHandler::GetCurrentSpeedVector() {
    PlayerCharacter* hero = Hero();
    if (hero == nullptr) return Vector3::zero();
    return hero->transform().forward() * (lastMoveInputVector_.magnitude() * hero->movementSpeed.currentValue());
}

void PlayerInputHandler::ForceInput(float inputMagnitude, engine::Vector2 joystickPositionNormalized) {
    if (GameJoystick* stick = joystick_.Get()) stick->ForceNewInput(inputMagnitude, joystickPositionNormalized);
}

void PlayerInputHandler::HoldMotionFinished() {
    if (GameJoystick* stick = joystick_.Get()) stick->PointerUp(nullptr);
}

void PlayerInputHandler::SetHoldEnabled(bool allow) {
    if (GameJoystick* stick = joystick_.Get()) stick->HoldMotionEnabled = allow;
}

void PlayerInputHandler::SetTapEnabled(bool allow) {
    if (GameJoystick* stick = joystick_.Get()) stick->TapMotionEnabled = allow;
}

void PlayerInputHandler::ChangeInputAngle(float newInputAngle) {
    InputAngle = newInputAngle;
    GameJoystick* stick = joystick_.Get();
    if (gameObject().activeInHierarchy() && enabled() && stick != nullptr) stick->inputAngle = newInputAngle;
}

// The slots in hookIds_ must match those in Unhook, which removes by the same index; hooked_ keeps
// a second call from adding the handlers twice.
void PlayerInputHandler::Hook() {
    GameJoystick* stick = joystick_.Get();
    if (stick == nullptr || hooked_) return;
    hookIds_[0] = stick->onHoldStart.Add([this] { OnJoystickHoldStarted(); });
    hookIds_[1] = stick->onHoldFinish.Add([this] { OnJoystickHoldFinished(); });
    hookIds_[2] = stick->onHoldRejected.Add([] {});
    hookIds_[3] = stick->onTap.Add([this] { Tap(); });
    hookIds_[4] = stick->onHoldCanceled.Add([this] { OnJoystickHoldCanceled(); });
    hookIds_[5] = stick->onSwipe.Add([this](Vector3 direction) { OnSwipe(direction); });
    hooked_ = true;
}

void PlayerInputHandler::Unhook() {
    GameJoystick* stick = joystick_.Get();
    if (!hooked_) return;
    // Cleared even when the stick is gone, so that Hook can attach to another one later.
    hooked_ = false;
    if (stick == nullptr) return;
    stick->onHoldStart.Remove(hookIds_[0]);
    stick->onHoldFinish.Remove(hookIds_[1]);
    stick->onHoldRejected.Remove(hookIds_[2]);
    stick->onTap.Remove(hookIds_[3]);
    stick->onHoldCanceled.Remove(hookIds_[4]);
    stick->onSwipe.Remove(hookIds_[5]);
}

void PlayerInputHandler::Start() {
    PlayerCharacter* hero = Hero();
    if (hero != nullptr && !dodgeAbility) dodgeAbility = hero->GetComponentInChildren<DodgeRollAbility>(true);
}

void PlayerInputHandler::ResetHandlerState() {
    PlayerCharacter* hero = Hero();
    playerTransform_ = hero != nullptr ? &hero->transform() : nullptr;
    rotationDirection_ = Vector3::zero();
    tapBuffer_ = 0;
}

void PlayerInputHandler::OnEnable() {
    if (!joystick_) joystick_ = engine::FindObjectOfType<GameJoystick>(true);
    ResetHandlerState();
    Hook();
    if (GameJoystick* stick = joystick_.Get()) {
        stick->TapMotionEnabled = true;
        stick->HoldMotionEnabled = true;
    }
    // The end of a hold that was running when the handler was disabled does not arrive here, as
    // the events were unhooked, so the state is put back by hand.
    joystickState_ = JoystickState::MOVE;
}

void PlayerInputHandler::OnDisable() { Unhook(); }

void PlayerInputHandler::Update() {
    PlayerCharacter* hero = Hero();
    if (hero == nullptr || hero->IsDead()) return;
    if (GameJoystick* stick = joystick_.Get()) stick->isHoldAvailable = hero->SkillShotAvailable();
    if (joystickState_ == JoystickState::HOLD) {
        AimUpdate();
    } else if (!Immobilized) {
        MoveUpdate();
    }
    // During a hold the hero turns to the aim even under a rotation lock.
    if (joystickState_ == JoystickState::HOLD || !hero->RotationLock()) RotationUpdate();
}

void PlayerInputHandler::AimUpdate() {
    GameJoystick* stick = joystick_.Get();
    if (stick == nullptr) return;
    Vector3 aim(stick->Horizontal(), 0.0f, stick->Vertical());
    // A centred stick keeps the last aim and facing.
    if (aim == Vector3::zero()) return;
    SetLastAimInputVector(aim);
    rotationDirection_ = aim;
}

bool PlayerInputHandler::DirectionToFocus(Vector3& direction) const {
    PlayerCharacter* hero = Hero();
    TargetingModuleBase* module = hero != nullptr ? hero->ActiveTargetingModule() : nullptr;
    auto focus = module != nullptr ? module->CurrentFocus() : nullptr;
    engine::GameObject* object = focus ? focus->FocusObject() : nullptr;
    if (object == nullptr) return false;
    // Height is removed after normalizing, so the result can be shorter than 1: a focus 3 ahead
    // and 4 above gives a length of 0.6. That is enough for a facing, but not for a speed.
    direction = (object->transform().position() - hero->transform().position()).normalized();
    direction.y = 0.0f;
    return true;
}

// The step follows the hero's facing and not the stick, so the path curves while the hero is still
// turning.
void PlayerInputHandler::WalkForward(float speed) {
    PlayerCharacter* hero = Hero();
    engine::NavMeshAgent* agent = hero != nullptr ? hero->Agent() : nullptr;
    if (hero == nullptr || hero->MovementLock() || agent == nullptr || !agent->isActiveAndEnabled()) return;
    agent->Move(hero->transform().forward() * (speed * engine::Time::deltaTime()));
}

bool PlayerInputHandler::SteerFromJoystick() {
    GameJoystick* stick = joystick_.Get();
    Vector3 input = stick != nullptr ? Vector3(stick->Horizontal(), 0.0f, stick->Vertical()) : Vector3::zero();
    // At rest the move vector becomes zero, so the WalkForward call that follows a turn to the
    // focus covers no distance. Without a focus the old rotationDirection_ stays, and the hero
    // goes on turning towards it.
    if (input == Vector3::zero()) {
        lastMoveInputVector_ = Vector3::zero();
        Vector3 toFocus;
        if (!DirectionToFocus(toFocus)) return false;
        rotationDirection_ = toFocus;
        return true;
    }
    tapBuffer_ = 0;
    rotationDirection_ = input;
    lastMoveInputVector_ = input;
    return true;
}

void PlayerInputHandler::MoveUpdate() {
    if (!SteerFromJoystick()) return;
    WalkForward(GetCurrentSpeed());
}

float PlayerInputHandler::TurnSpeed() const {
    PlayerCharacter* hero = Hero();
    float speed = hero != nullptr ? hero->GetRotationSpeed() : 0.0f;
    if (engine::Time::timeScale() < kSlowTimeScale) speed *= slowTimeScale * slowTimeRotationScale;
    return speed;
}

// Each frame covers a share of the angle still left, so the turn slows as it nears its end: speed
// 10 at 0.02 seconds a frame takes 0.2 of it, and 90 degrees become 72, then 57.6.
void PlayerInputHandler::TurnToward(Vector3 direction, float speed) {
    PlayerCharacter* hero = Hero();
    if (hero == nullptr || direction == Vector3::zero()) return;
    engine::Transform& body = hero->transform();
    body.SetRotation(Quaternion::Slerp(body.rotation(), Quaternion::LookRotation(direction),
                                       speed * engine::Time::deltaTime()));
}

void PlayerInputHandler::RotationUpdate() {
    if (rotationDirection_ == Vector3::zero()) return;
    TurnToward(rotationDirection_, TurnSpeed());
}

bool PlayerInputHandler::RunTapOverride() {
    if (!overrideTapCommand) return false;
    // The copy keeps the callable alive if the command reassigns overrideTapCommand while it runs.
    auto command = overrideTapCommand;
    command();
    overrideTapCommand = nullptr;
    return true;
}

void PlayerInputHandler::Tap() {
    if (RunTapOverride()) return;
    PlayerCharacter* hero = Hero();
    // The hero is asked about the count this tap would make: with two buffered, it is asked about
    // three. A tap at the limit is dropped.
    if (hero != nullptr && tapBuffer_ < tapBufferLimit && hero->AlternateAvailable(tapBuffer_ + 1)) ++tapBuffer_;
}

void PlayerInputHandler::OnJoystickHoldStarted() { joystickState_ = JoystickState::HOLD; }

void PlayerInputHandler::OnJoystickHoldFinished() {
    // The state goes back to MOVE before the callback, so code run by it already sees the hold as
    // over.
    joystickState_ = JoystickState::MOVE;
    if (onHoldFinished) onHoldFinished();
}

void PlayerInputHandler::OnJoystickHoldCanceled() {
    joystickState_ = JoystickState::MOVE;
    if (onHoldCanceled) onHoldCanceled();
}

void PlayerInputHandler::OnSwipe(Vector3 direction) {
    DodgeRollAbility* dodge = dodgeAbility.Get();
    if (dodge == nullptr || !dodge->Available()) return;
    dodge->SetupRoll();
    StartRoutine(TouchDodgeRoutine(direction));
    // RotationUpdate skips a zero direction, which leaves the turn to the routine until steering
    // sets a new one.
    rotationDirection_ = Vector3::zero();
}

// A swipe 90 degrees off the facing turns the hero for 90 * 0.1 / 135, about 0.067 seconds, and
// rolls forwards. One at 160 degrees is a back roll: the direction is flipped, so the hero turns
// only 20 degrees, keeping its back to the swipe, in about 0.015 seconds.
engine::Routine PlayerInputHandler::TouchDodgeRoutine(Vector3 direction) {
    PlayerCharacter* hero = Hero();
    if (hero == nullptr) co_return;
    engine::Ref<engine::Transform> body = &hero->transform();
    float angle = Vector3::Angle(body->forward(), direction);
    bool front = angle < kBackRollAngle;
    if (!front) direction = -direction;
    Quaternion target = Quaternion::LookRotation(direction);
    float turnTime = Vector3::Angle(direction, body->forward()) * kMaxTurnSeconds / kBackRollAngle;
    float t = 0.0f;
    // A turn time of zero skips the loop and with it the division by turnTime. The reference is
    // tested on each pass because the hero can go away between frames.
    while (t < turnTime && body) {
        t += engine::Time::deltaTime();
        body->SetRotation(Quaternion::Slerp(body->rotation(), target, t / turnTime));
        co_await engine::NextFrame{};
    }
    if (DodgeRollAbility* dodge = dodgeAbility.Get()) dodge->TriggerRoll(front);
    co_await engine::NextFrame{};
}

void PlayerInputHandler::Reflect(engine::Fields<PlayerInputHandler>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("character", &PlayerInputHandler::character);
    fields.Field("slowTimeScale", &PlayerInputHandler::slowTimeScale);
    fields.Field("slowTimeRotationScale", &PlayerInputHandler::slowTimeRotationScale);
    fields.Field("tapBufferLimit", &PlayerInputHandler::tapBufferLimit);
    fields.Field("dodgeAbility", &PlayerInputHandler::dodgeAbility);
    fields.Field("joystick", &PlayerInputHandler::joystick_);
    fields.Field("Immobilized", &PlayerInputHandler::Immobilized);
}

}  // namespace gloam
