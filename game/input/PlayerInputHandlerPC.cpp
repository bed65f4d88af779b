/*
 * Drives the hero from input actions instead of the on-screen joystick. OnEnable takes the input
 * document from the InputManager and subscribes the button callbacks, while Update polls the move
 * action, repeats the ranged attack while its button is held, then walks and turns the hero.
 * ReadMoveInput has to run first, since the later steps use the vectors it writes. Releasing the
 * ranged button and the end of a ranged attack can come in either order, so Ranged and
 * RangedAttackCompleted settle the cancel between them through shared flags. Apart from this, a
 * device listener follows which control scheme is in use.
 */
#include "game/input/PlayerInputHandlerPC.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/foundation/AnimatorHashCache.h"
#include "game/foundation/EventManager.h"
#include "game/hero/DodgeRollAbility.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/hero/UserAttack.h"
#include "game/hero/UserRangedAttack.h"
#include "game/input/IPauseScreenOpener.h"
#include "game/input/InputManager.h"

namespace gloam {

using engine::InputAction;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// Smaller changes do not count as use of a device, so slight stick drift leaves the control scheme
// alone.
constexpr float kDeviceMagnitudeThreshold = 0.01f;
constexpr float kDodgeTurnSeconds = 0.1f;

PlayerAttacksManager* AttacksOf(PlayerCharacter* hero) { return hero != nullptr ? hero->attackManager.Get() : nullptr; }

}  // namespace

float PlayerInputHandlerPC::GetCurrentSpeed() {
    PlayerCharacter* hero = Hero();
    if (hero == nullptr || hero->MovementLock()) return 0.0f;
    return PlayerInputHandler::GetCurrentSpeed();
}

// An attack's multiplier counts only while that attack is being performed and the focus still has
// an object; in other cases the factor is 1.
float PlayerInputHandlerPC::GetRotationSpeedModifier() {
    PlayerCharacter* hero = Hero();
    PlayerAttacksManager* attacks = AttacksOf(hero);
    UserAttack* performing = attacks != nullptr ? attacks->GetPerformingAttack() : nullptr;
    TargetingModuleBase* module = hero != nullptr ? hero->ActiveTargetingModule() : nullptr;
    auto focus = module != nullptr ? module->CurrentFocus() : nullptr;
    if (performing != nullptr && focus && focus->FocusObject() != nullptr) return performing->rotationSpeedMultiplier;
    return 1.0f;
}

void PlayerInputHandlerPC::Start() {
    PlayerInputHandler::Start();
    deviceListener_ = engine::InputSystem::Current().onEvent.Add(
        [this](const engine::InputEvent& event, engine::InputDevice& device) { OnDeviceChange(event, device); });
}

void PlayerInputHandlerPC::OnDestroy() {
    if (deviceListener_ == 0) return;
    if (auto* input = engine::Application::Current().FindService<engine::InputSystem>()) input->onEvent.Remove(deviceListener_);
    deviceListener_ = 0;
}

// Keeps the action, the phase and the id together, because removal needs all three and the lambda
// itself is not kept here.
void PlayerInputHandlerPC::Subscribe(InputAction& action,
                                     engine::Notifier<const InputAction::CallbackContext&> InputAction::*phase,
                                     void (PlayerInputHandlerPC::*callback)(const InputAction::CallbackContext&)) {
    int id = (action.*phase).Add([this, callback](const InputAction::CallbackContext& context) { (this->*callback)(context); });
    subscriptions_.push_back({&action, phase, id});
}

void PlayerInputHandlerPC::UnsubscribeAll() {
    // The actions live as long as the input manager's document.
    if (InputManager::Instance() && playerInput_ == InputManager::Instance()->playerInput.get()) {
        // With the manager gone or its document replaced, the stored action pointers may dangle,
        // so they are dropped without being followed.
        for (const Subscription& subscription : subscriptions_) (subscription.action->*subscription.phase).Remove(subscription.id);
    }
    subscriptions_.clear();
}

// The base OnEnable is not called, so no joystick is looked up or hooked. The document is fetched
// again on each enable, as it may have changed in between.
void PlayerInputHandlerPC::OnEnable() {
    InputManager* manager = InputManager::Instance().Get();
    playerInput_ = manager != nullptr ? manager->playerInput.get() : nullptr;
    currentControlScheme_ = ControlScheme::KeyboardMouse;
    ResetHandlerState();
    EventManager::StartListening(EventManager::OnPlayerCharacterAttackEnded,
                                 EventHandler::Bind(*this, &PlayerInputHandlerPC::AttackCompleted));
    // Has its own flag because this listener is added even when there is no input document and no
    // action gets subscribed.
    listeningForAttacks_ = true;
    if (playerInput_ == nullptr) return;
    auto gameplay = playerInput_->Gameplay();
    Subscribe(gameplay.Ranged(), &InputAction::started, &PlayerInputHandlerPC::Ranged);
    Subscribe(gameplay.Ranged(), &InputAction::performed, &PlayerInputHandlerPC::Ranged);
    Subscribe(gameplay.Ranged(), &InputAction::canceled, &PlayerInputHandlerPC::Ranged);
    Subscribe(gameplay.Melee(), &InputAction::performed, &PlayerInputHandlerPC::Melee);
    Subscribe(gameplay.Alternate(), &InputAction::performed, &PlayerInputHandlerPC::Alternate);
    Subscribe(gameplay.Special(), &InputAction::started, &PlayerInputHandlerPC::Special);
    Subscribe(gameplay.Special(), &InputAction::performed, &PlayerInputHandlerPC::Special);
    Subscribe(gameplay.Special(), &InputAction::canceled, &PlayerInputHandlerPC::Special);
    Subscribe(gameplay.Dodge(), &InputAction::performed, &PlayerInputHandlerPC::Dodge);
    Subscribe(gameplay.LockTarget(), &InputAction::started, &PlayerInputHandlerPC::LockTarget);
    Subscribe(gameplay.LockTarget(), &InputAction::performed, &PlayerInputHandlerPC::LockTarget);
    Subscribe(gameplay.LockTarget(), &InputAction::canceled, &PlayerInputHandlerPC::LockTarget);
    Subscribe(gameplay.Pause(), &InputAction::performed, &PlayerInputHandlerPC::TriggerPause);
}

void PlayerInputHandlerPC::OnDisable() {
    if (listeningForAttacks_) {
        EventManager::StopListening(EventManager::OnPlayerCharacterAttackEnded,
                                    EventHandler::Bind(*this, &PlayerInputHandlerPC::AttackCompleted));
        listeningForAttacks_ = false;
    }
    UnsubscribeAll();
}

void PlayerInputHandlerPC::Update() {
    // Comes before the check for a dead hero, so the move vector and the animator's flag stay
    // current after death.
    ReadMoveInput();
    PlayerCharacter* hero = Hero();
    if (hero == nullptr || hero->IsDead()) return;
    if (rangedAttackHeld_) hero->InvokeRanged();
    if (!Immobilized) MoveUpdate();
    if (!hero->RotationLock()) RotationUpdate();
}

void PlayerInputHandlerPC::ReadMoveInput() {
    engine::Vector2 stick = playerInput_ != nullptr ? playerInput_->Movement().Move().ReadValue<engine::Vector2>()
                                                    : engine::Vector2::zero();
    // Turns the stick by the camera yaw. At a yaw of 90, c is 0 and s is -1, so pushing up (0, 1)
    // gives (1, 0, 0), which is forward for that camera.
    float a = InputAngle * -kDegreesToRadians;
    float c = std::cos(a);
    float s = std::sin(a);
    lastMoveInputVector_ = rotationDirection_ = Vector3(stick.x * c - stick.y * s, 0.0f, stick.x * s + stick.y * c);
    PlayerCharacter* hero = Hero();
    if (engine::Animator* animator = hero != nullptr ? hero->animator.Get() : nullptr) {
        animator->SetBool(AnimatorHashCache::ANIMATOR_PC_MOVE_INPUT, lastMoveInputVector_.magnitude() > 0.0f);
    }
}

// Needs a hero, which Update has checked. Under a movement lock the input counts as zero, so the
// hero faces its focus; without a focus it keeps the stick direction that ReadMoveInput stored.
// Facing the focus does not make it walk, because GetCurrentSpeed is zero both under a lock and
// with no input.
void PlayerInputHandlerPC::MoveUpdate() {
    PlayerCharacter* hero = Hero();
    Vector3 move = hero->MovementLock() ? Vector3::zero() : lastMoveInputVector_;
    if (move == Vector3::zero()) {
        if (!DirectionToFocus(move)) return;
    } else {
        tapBuffer_ = 0;
    }
    rotationDirection_ = move;
    DodgeRollAbility* dodge = dodgeAbility.Get();
    // The facing is already set at this point, so a roll stops only the walking.
    if (dodge != nullptr && dodge->Rolling) return;
    WalkForward(GetCurrentSpeed());
}

// A release is settled by whether a shot has completed since the last phase and whether the hero
// is moving. After a completed shot, moving forces the cancel, while standing only tries it and
// frees movement. Released before the shot completes, a moving hero gets a pending cancel, which
// RangedAttackCompleted carries out; a standing one lets the shot finish. Each phase, started
// included, ends by clearing the completed flag.
void PlayerInputHandlerPC::Ranged(const InputAction::CallbackContext& context) {
    PlayerCharacter* hero = Hero();
    PlayerAttacksManager* attacks = AttacksOf(hero);
    if (context.performed()) {
        rangedAttackHeld_ = true;
        rangedCancelPending_ = false;
    } else if (context.canceled()) {
        rangedAttackHeld_ = false;
        bool moving = lastMoveInputVector_ != Vector3::zero();
        UserRangedAttack* ranged = attacks != nullptr ? attacks->GetActiveRanged() : nullptr;
        if (atLeastOneRangedCompleted_ && moving) {
            if (attacks != nullptr) attacks->ForceCancelSpecificAttack(ranged);
        } else if (atLeastOneRangedCompleted_) {
            if (attacks != nullptr) attacks->TryCancelAttack(ranged);
            if (hero != nullptr) hero->SetMovementLock(false);
        } else if (moving) {
            rangedCancelPending_ = true;
        }
    }
    atLeastOneRangedCompleted_ = false;
}

void PlayerInputHandlerPC::AttackCompleted(const EventParam& eventParam) {
    auto* attack = eventParam.AdditionalParam().As<engine::Ref<UserAttack>>();
    // The event covers attacks of other kinds too, so anything that is not a ranged attack is
    // ignored.
    if (attack == nullptr || dynamic_cast<UserRangedAttack*>(attack->Get()) == nullptr) return;
    RangedAttackCompleted();
}

void PlayerInputHandlerPC::RangedAttackCompleted() {
    atLeastOneRangedCompleted_ = true;
    PlayerCharacter* hero = Hero();
    bool held = playerInput_ != nullptr && playerInput_->Gameplay().Ranged().IsPressed();
    // While the button is still down the movement lock is left as it is, since Update goes on
    // invoking the ranged attack.
    if (!held && hero != nullptr) hero->SetMovementLock(false);
    if (!rangedCancelPending_) return;
    if (PlayerAttacksManager* attacks = AttacksOf(hero)) attacks->ForceCancelSpecificAttack(attacks->GetActiveRanged());
    atLeastOneRangedCompleted_ = false;
}

void PlayerInputHandlerPC::Melee(const InputAction::CallbackContext&) {
    if (PlayerCharacter* hero = Hero()) hero->InvokeMelee();
}

void PlayerInputHandlerPC::Alternate(const InputAction::CallbackContext&) {
    // The alternate press is the keyboard's and gamepad's tap: a jump pad takes it for its leap.
    if (RunTapOverride()) return;
    if (PlayerCharacter* hero = Hero()) hero->InvokeAlternate();
}

// The press invokes the special and the release ends the hold, as lifting the finger does on the
// joystick. The performed phase does nothing here.
void PlayerInputHandlerPC::Special(const InputAction::CallbackContext& context) {
    if (context.started()) {
        if (PlayerCharacter* hero = Hero()) hero->InvokeSpecial();
    } else if (context.canceled() && onHoldFinished) {
        onHoldFinished();
    }
}

// The lock lasts as long as the button is held: performed sets it and canceled clears it.
void PlayerInputHandlerPC::LockTarget(const InputAction::CallbackContext& context) {
    PlayerCharacter* hero = Hero();
    TargetingModuleBase* module = hero != nullptr ? hero->ActiveTargetingModule() : nullptr;
    if (module == nullptr) return;
    if (context.performed()) module->TargetLocked = true;
    if (context.canceled()) module->TargetLocked = false;
}

void PlayerInputHandlerPC::TriggerPause(const InputAction::CallbackContext&) {
    if (IPauseScreenOpener* opener = engine::FindObjectOfType<IPauseScreenOpener>()) opener->OpenPauseScreen();
}

void PlayerInputHandlerPC::Dodge(const InputAction::CallbackContext&) {
    DodgeRollAbility* dodge = dodgeAbility.Get();
    if (dodge == nullptr || !dodge->Available()) return;
    dodge->SetupRoll();
    StartRoutine(KeyboardDodgeRoutine());
    rotationDirection_ = Vector3::zero();
}

// Ends the running attack before the roll. With no move input the hero rolls backwards at once,
// without turning; otherwise it first turns to the input and rolls forwards. The target is taken
// once at the start, so moving the stick during the turn does not change it.
engine::Routine PlayerInputHandlerPC::KeyboardDodgeRoutine() {
    PlayerCharacter* hero = Hero();
    if (hero == nullptr) co_return;
    if (PlayerAttacksManager* attacks = AttacksOf(hero); attacks != nullptr && attacks->GetPerformingAttack() != nullptr) {
        attacks->ForceCancelSpecificAttack(attacks->GetPerformingAttack());
    }
    if (lastMoveInputVector_ == Vector3::zero()) {
        if (DodgeRollAbility* dodge = dodgeAbility.Get()) dodge->TriggerRoll(false);
        co_await engine::NextFrame{};
        co_return;
    }
    engine::Ref<engine::Transform> body = &hero->transform();
    Quaternion target = Quaternion::LookRotation(lastMoveInputVector_);
    float t = 0.0f;
    // The body runs at least once, and at 0.03 seconds a frame four times, as t reaches 0.12 on
    // the fourth pass.
    do {
        t += engine::Time::deltaTime();
        if (body) body->SetRotation(Quaternion::Slerp(body->rotation(), target, t / kDodgeTurnSeconds));
        co_await engine::NextFrame{};
    } while (t < kDodgeTurnSeconds);
    if (DodgeRollAbility* dodge = dodgeAbility.Get()) dodge->TriggerRoll(true);
    co_await engine::NextFrame{};
}

void PlayerInputHandlerPC::OnDeviceChange(const engine::InputEvent& event, engine::InputDevice& device) {
    if (!event.IsStateEvent() || !event.ChangesAnyControl(kDeviceMagnitudeThreshold)) return;
    ControlScheme scheme;
    if (dynamic_cast<engine::Keyboard*>(&device) != nullptr || dynamic_cast<engine::Mouse*>(&device) != nullptr) {
        scheme = ControlScheme::KeyboardMouse;
    } else if (dynamic_cast<engine::Gamepad*>(&device) != nullptr) {
        scheme = ControlScheme::Gamepad;
    } else {
        return;
    }
    if (scheme == currentControlScheme_) return;
    // Stored before the listeners run, so that one asking for CurrentControlScheme gets the new
    // value.
    currentControlScheme_ = scheme;
    OnControlSchemeChanged.Invoke(scheme);
    if (PlayerCharacter* hero = Hero()) hero->ControlSchemeChanged(scheme);
}

void PlayerInputHandlerPC::Reflect(engine::Fields<PlayerInputHandlerPC>& fields) { fields.Base<PlayerInputHandler>(); }

}  // namespace gloam
