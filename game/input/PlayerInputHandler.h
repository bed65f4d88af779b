#pragma once

#include <functional>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/input/GameJoystick.h"
#include "game/input/IPlayerInputHandler.h"

namespace gloam {

class DodgeRollAbility;
class PlayerCharacter;

inline engine::EnumDescription<JoystickState> ReflectEnum(JoystickState) {
    return {"JoystickState", {{"MOVE", JoystickState::MOVE}, {"HOLD", JoystickState::HOLD}}};
}

// The touch input handler on the hero: it steers the hero with the on-screen joystick (camera-relative),
// buffers taps as alternate attacks waiting for the hero, aims a skill shot while a hold lasts and starts a
// dodge roll on a swipe. The hero polls it for the touch auto-attack; it starts no attack itself.
// It is also the base of the keyboard-and-gamepad and the snap-movement handlers.
class PlayerInputHandler : public engine::Behaviour, public IPlayerInputHandler {
public:
    // The hero this handler drives; the hero above it when unset.
    engine::Ref<PlayerCharacter> character;
    // Factors on the turning speed while time is slowed.
    float slowTimeScale = 1.0f;
    float slowTimeRotationScale = 1.0f;
    int tapBufferLimit = 5;
    // Found among the hero's children before the first frame.
    engine::Ref<DodgeRollAbility> dodgeAbility;
    // While set the handler does not move the hero.
    bool Immobilized = false;
    // Called when a hold ends outside the cancel zone (specials fire) or inside it (specials cancel).
    std::function<void()> onHoldFinished;
    std::function<void()> onHoldCanceled;
    // Run by the next tap instead of buffering it, once.
    std::function<void()> overrideTapCommand;
    // Camera yaw in degrees, set by the camera rig.
    float InputAngle = 0.0f;

    engine::Vector3 LastMoveInputVector() const override { return lastMoveInputVector_; }
    void SetLastMoveInputVector(engine::Vector3 value) { lastMoveInputVector_ = value; }
    virtual engine::Vector3 LastAimInputVector() const { return lastAimInputVector_; }
    virtual void SetLastAimInputVector(engine::Vector3 value) { lastAimInputVector_ = value; }
    virtual bool JoystickInCancelZone() const;
    int TapBuffer() const override { return tapBuffer_; }
    JoystickState joystickState() const override { return joystickState_; }
    GameJoystick* joystick() const { return joystick_.Get(); }
    void SetJoystick(GameJoystick* joystick) { joystick_ = joystick; }

    float GetCurrentSpeed() override;
    // The hero's facing × the current speed; ignores movement locks on every handler kind.
    engine::Vector3 GetCurrentSpeedVector();
    float GetRotationSpeedModifier() override { return 1.0f; }
    void AlternateAttack() override { --tapBuffer_; }
    void ForceInput(float inputMagnitude, engine::Vector2 joystickPositionNormalized);
    // Releases the joystick as if the finger were lifted.
    void HoldMotionFinished();
    void SetHoldEnabled(bool allow) override;
    void SetTapEnabled(bool allow) override;
    void ChangeInputAngle(float newInputAngle);
    void OnJump() { rotationDirection_ = engine::Vector3::zero(); }

    virtual void Hook();
    virtual void Unhook();
    virtual void Tap();
    // Runs and clears the tap's override (a jump pad's leap), if one is set.
    bool RunTapOverride();
    void OnSwipe(engine::Vector3 direction);
    void OnJoystickHoldStarted();
    void OnJoystickHoldFinished();
    void OnJoystickHoldCanceled();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::Fields<PlayerInputHandler>& fields);

    // One frame of steering from the current input; the bladestorm steers the hero with it while spinning.
    virtual void MoveUpdate();

protected:
    PlayerCharacter* Hero() const;
    virtual void RotationUpdate();
    void AimUpdate();
    // The turning speed with the slow-time factors.
    float TurnSpeed() const;
    void TurnToward(engine::Vector3 direction, float speed);
    // The flat direction from the hero to its focus; false without a live focus.
    bool DirectionToFocus(engine::Vector3& direction) const;
    // Takes the stick's direction as move input and facing; with the stick at rest, faces the focus. False when
    // the stick rests and there is no focus.
    bool SteerFromJoystick();
    // Moves the agent along the hero's facing, unless locked or the agent is off.
    void WalkForward(float speed);
    void ResetHandlerState();

    engine::Vector3 lastMoveInputVector_;
    engine::Vector3 lastAimInputVector_;
    engine::Vector3 rotationDirection_;
    int tapBuffer_ = 0;
    JoystickState joystickState_ = JoystickState::MOVE;
    engine::Ref<GameJoystick> joystick_;
    engine::Ref<engine::Transform> playerTransform_;

private:
    engine::Routine TouchDodgeRoutine(engine::Vector3 direction);

    bool hooked_ = false;
    int hookIds_[6] = {};
};

}  // namespace gloam
