/*
 * Turns the hero toward one of two snap points and walks it forward. The direction wanted goes in
 * through rotationDirection_, and the direction to the point at the smaller angle comes out
 * through the same field, so steering, turning and walking depend on running in that order. Init
 * only stores the settings and OnEnable passes the stick its share of them, so Init has to come
 * first.
 */
#include "game/input/PlayerSnapMovementInputHandler.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

using engine::Vector3;

namespace {

constexpr float kSamePointDistance = 0.01f;

// Unsigned degrees; an angle with a zero vector counts as 0.
float FlatAngle(Vector3 a, Vector3 b) {
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return 0.0f;
    return Vector3::Angle(a, b);
}

}  // namespace

void PlayerSnapMovementInputHandler::Init(bool joystickInputNeeded, bool oneWay, bool measureFromCenter,
                                          bool ignoreVerticalRotation, bool holdAvailable, bool tapAvailable) {
    joystickInputNeeded_ = joystickInputNeeded;
    oneWayOnly_ = oneWay;
    measureFromPlayerCenter_ = measureFromCenter;
    ignoreVerticalRotation_ = ignoreVerticalRotation;
    joystickHoldAvailable_ = holdAvailable;
    joystickTapAvailable_ = tapAvailable;
}

void PlayerSnapMovementInputHandler::OnEnable() {
    PlayerInputHandler::OnEnable();
    GameJoystick* stick = joystick();
    if (stick == nullptr) return;
    stick->isHoldAvailable = joystickHoldAvailable_;
    stick->TapMotionEnabled = joystickTapAvailable_;
    if (joystickInputNeeded_) {
        stick->gameObject().SetActive(true);
        return;
    }
    stick->gameObject().SetActive(false);
    stick->PointerUp(nullptr);
}

void PlayerSnapMovementInputHandler::Update() {
    PlayerCharacter* hero = Hero();
    // This guard also covers the steps below, which use the hero without testing it for null.
    if (hero == nullptr || hero->IsDead() || Immobilized) return;
    MoveUpdate();
}

void PlayerSnapMovementInputHandler::MoveUpdate() {
    PlayerCharacter* hero = Hero();
    // When the stick is needed and gives no steering, the frame ends here with neither turn nor
    // step. A rotation lock skips only the turn, and the hero still walks.
    if (joystickInputNeeded_ && !SteerFromJoystick()) return;
    if (!hero->RotationLock()) RotationUpdate();
    DoMovement();
}

void PlayerSnapMovementInputHandler::RotationUpdate() {
    float speed = TurnSpeed();
    GetRotationTargetUsingSnapPoints();
    if (rotationDirection_ == Vector3::zero()) return;
    TurnToward(rotationDirection_, speed);
}

void PlayerSnapMovementInputHandler::GetRotationTargetUsingSnapPoints() {
    // Without points the direction stays as it was steered. Forgetting the held point makes the
    // next pair be judged afresh.
    if (!fixedRotationSnapPoints) {
        currentSnapPoint.reset();
        return;
    }
    PlayerCharacter* hero = Hero();
    Vector3 p = hero->transform().position();
    // This shows only in the vertical part of the final direction, because the angles below are
    // measured flat. It has no effect at all when ignoreVerticalRotation_ is set.
    if (measureFromPlayerCenter_) p.y += hero->AgentHeight() * 0.5f;
    auto [a, b] = *fixedRotationSnapPoints;
    float angleA = FlatAngle(rotationDirection_, Vector3(a.x - p.x, 0.0f, a.z - p.z));
    float angleB = 0.0f;
    Vector3 chosen = a;
    if (!oneWayOnly_) {
        angleB = FlatAngle(rotationDirection_, Vector3(b.x - p.x, 0.0f, b.z - p.z));
        // A tie goes to b.
        chosen = angleA < angleB ? a : b;
    }
    Vector3 direction = chosen - p;
    if (ignoreVerticalRotation_) direction.y = 0.0f;
    // Holding the earlier choice stops the hero from flipping between two points at nearly equal
    // angles. With the default deadzone of 10, angles of 86 to a and 94 to b would pick a, but
    // their difference of 8 keeps b if b was held. The direction reused is the stored one, not one
    // measured again from where the hero now stands.
    bool keep = currentSnapPoint && (Vector3::Distance(chosen, *currentSnapPoint) <= kSamePointDistance ||
                                     (!oneWayOnly_ && std::fabs(angleB - angleA) < snapChangeAngleDeadzone));
    if (keep) {
        rotationDirection_ = currentSnapDirection;
        return;
    }
    rotationDirection_ = currentSnapDirection = direction;
    currentSnapPoint = chosen;
}

void PlayerSnapMovementInputHandler::DoMovement() {
    PlayerCharacter* hero = Hero();
    // The length of the stick's vector scales the speed: a length of 0.5 at a speed of 4 walks at
    // 2.
    float m = joystickInputNeeded_ ? lastMoveInputVector_.magnitude() : 1.0f;
    WalkForward(m * hero->GetCurrentMovementSpeed());
}

void PlayerSnapMovementInputHandler::Reflect(engine::Fields<PlayerSnapMovementInputHandler>& fields) {
    fields.Base<PlayerInputHandler>();
    fields.Field("snapChangeAngleDeadzone", &PlayerSnapMovementInputHandler::snapChangeAngleDeadzone);
}

}  // namespace gloam
