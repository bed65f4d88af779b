/*
 * Replaces the joystick's events with callbacks on input actions and keeps the state that links
 * them. The subscriptions last from OnEnable to OnDisable, while the device listener lasts from
 * Start to OnDestroy, so the two are tracked separately. The ranged flags carry a button release
 * over to the end of the shot it belongs to.
 */
#pragma once

#include <vector>

#include "engine/core/Notifier.h"
#include "engine/input/InputAction.h"
#include "game/foundation/EventParam.h"
#include "game/input/ControlScheme.h"
#include "game/input/PlayerInputHandler.h"

namespace engine {
class InputDevice;
class InputEvent;
}  // namespace engine

namespace gloam {

class GloamreachInputAsset;

// The keyboard-and-mouse or gamepad handler: it reads the Gameplay and Movement actions of the input
// document, moves and turns the hero camera-relative, calls the hero's invoke operations (ranged every frame
// while its button is held), and switches the control scheme by the last device used.
class PlayerInputHandlerPC final : public PlayerInputHandler {
public:
    ControlScheme CurrentControlScheme() const { return currentControlScheme_; }
    engine::Notifier<ControlScheme> OnControlSchemeChanged;

    // There is no separate aim here: the move direction serves as the aim, and a value given to
    // SetLastAimInputVector is not returned.
    engine::Vector3 LastAimInputVector() const override { return lastMoveInputVector_; }
    // True while there is move input, whatever the on-screen joystick does.
    bool JoystickInCancelZone() const override { return lastMoveInputVector_ != engine::Vector3::zero(); }
    float GetCurrentSpeed() override;
    float GetRotationSpeedModifier() override;

    void Ranged(const engine::InputAction::CallbackContext& context);
    void Melee(const engine::InputAction::CallbackContext& context);
    void Alternate(const engine::InputAction::CallbackContext& context);
    void Special(const engine::InputAction::CallbackContext& context);
    void Dodge(const engine::InputAction::CallbackContext& context);
    void LockTarget(const engine::InputAction::CallbackContext& context);
    void TriggerPause(const engine::InputAction::CallbackContext& context);
    void AttackCompleted(const EventParam& eventParam);
    void OnDeviceChange(const engine::InputEvent& event, engine::InputDevice& device);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void Reflect(engine::Fields<PlayerInputHandlerPC>& fields);

private:
    struct Subscription {
        // Not owned; it points into the input document and must not be followed once that is gone.
        engine::InputAction* action;
        engine::Notifier<const engine::InputAction::CallbackContext&> engine::InputAction::*phase;
        int id;
    };

    void MoveUpdate() override;
    void ReadMoveInput();
    void RangedAttackCompleted();
    void Subscribe(engine::InputAction& action,
                   engine::Notifier<const engine::InputAction::CallbackContext&> engine::InputAction::*phase,
                   void (PlayerInputHandlerPC::*callback)(const engine::InputAction::CallbackContext&));
    void UnsubscribeAll();
    engine::Routine KeyboardDodgeRoutine();

    GloamreachInputAsset* playerInput_ = nullptr;
    ControlScheme currentControlScheme_ = ControlScheme::KeyboardMouse;
    bool rangedAttackHeld_ = false;
    // Set when a ranged attack ends and cleared by the next phase of the ranged button.
    bool atLeastOneRangedCompleted_ = false;
    // Set when the button is released on the move before the shot has completed; the next
    // performed press clears it.
    bool rangedCancelPending_ = false;
    bool listeningForAttacks_ = false;
    std::vector<Subscription> subscriptions_;
    // Zero means that no listener is registered.
    int deviceListener_ = 0;
};

}  // namespace gloam
