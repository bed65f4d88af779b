/*
 * The completed portal jump schedules BeginTutorial, which saves the current input settings,
 * blocks the controls and starts listening for heals. A heal that fills the hero's hit points
 * calls Complete, and an end region can call it too. Complete restores the saved settings only if
 * BeginTutorial ran, then hides the hints and schedules the object's destruction. The flags
 * started_ and completed_ keep repeated or early calls from taking or restoring the controls
 * twice.
 */
#include "game/world/TutorialAmulet.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/world/TutorialEndRegion.h"

namespace gloam {
namespace {

constexpr std::string_view kTired = "Tired";

}  // namespace

void TutorialAmulet::Start() {
    joystick = engine::FindObjectOfType<GameJoystick>(true);
    // Thrown before the listener is added, so without a joystick the tutorial never begins.
    if (!joystick) throw std::invalid_argument("CAN'T FIND JOYSTICK COMPONENT!");
    EventManager::StartListening(EventManager::PlayerJumpOutOfPortalCompleted,
                                 EventHandler::Bind(*this, &TutorialAmulet::OnJumpOutOfPortal));
}

void TutorialAmulet::OnJumpOutOfPortal(const EventParam& param) {
    // Nothing in the scene assigns the hero to a tutorial made from a template: the jump's hero stands in.
    if (!Player) {
        engine::GameObject* jumper = param.EventOrigin().Get();
        Player = jumper != nullptr ? jumper->GetComponent<PlayerCharacter>() : nullptr;
    }
    // Last resort, when the event has no origin object or that object carries no PlayerCharacter.
    if (!Player) Player = engine::FindObjectOfType<PlayerCharacter>();
    UtilityFunctions::DelayedCall(
        [self = engine::Ref<TutorialAmulet>(*this)] {
            if (TutorialAmulet* tutorial = self.Get()) tutorial->BeginTutorial();
        },
        kStartDelaySeconds);
}

// Null without a hero or when its active handler is of another type; the callers then leave
// Immobilized alone.
PlayerInputHandler* TutorialAmulet::ActiveHandler() const {
    PlayerCharacter* hero = Player.Get();
    return hero != nullptr ? dynamic_cast<PlayerInputHandler*>(hero->ActiveInputHandler()) : nullptr;
}

void TutorialAmulet::SetTired(float value) {
    PlayerCharacter* hero = Player.Get();
    engine::Animator* animator = hero != nullptr ? hero->animator.Get() : nullptr;
    if (animator != nullptr) animator->SetFloat(kTired, value);
}

void TutorialAmulet::BeginTutorial() {
    GameJoystick* stick = joystick.Get();
    // A second portal jump, or an end region reached before the delay ran out, ends here. Without
    // this check a second run would save the already blocked settings as the ones to restore.
    if (started_ || completed_ || stick == nullptr) return;
    if (!Player) {
        GRLogger::Warning("TutorialAmulet: no hero to teach the amulet to");
        return;
    }
    started_ = true;
    SetTired(1.0f);
    PlayerInputHandler* handler = ActiveHandler();
    // Both values must be read before the lines below overwrite them, since Complete puts them
    // back.
    _swipeEnabled = stick->swipeActive;
    _immobilized = handler != nullptr && handler->Immobilized;
    stick->TutorialTapEnabledOverride = false;
    stick->swipeActive = false;
    if (handler != nullptr) handler->Immobilized = true;
    stick->PointerUp(nullptr);
    // Heals count only from here on, after the controls were taken.
    EventManager::StartListening(EventManager::CharacterHealed,
                                 EventHandler::Bind(*this, &TutorialAmulet::OnCharacterHealed));
}

void TutorialAmulet::OnCharacterHealed(const EventParam& param) {
    PlayerCharacter* hero = Player.Get();
    if (hero == nullptr || param.EventOrigin().Get() != &hero->gameObject()) return;
    const float missing = hero->hitPoints.maxValue() - hero->hitPoints.currentValue();
    // The limit is the smallest normal float, so in practice the two values must be equal. With a
    // maximum of 100, a heal to 99.5 leaves 0.5 and the tutorial goes on, while a heal to 100
    // leaves 0 and completes it.
    if (std::fabs(missing) < std::numeric_limits<float>::min()) Complete();
}

void TutorialAmulet::Complete() {
    TutorialBase::Complete();
    EventManager::StopListening(EventManager::CharacterHealed,
                                EventHandler::Bind(*this, &TutorialAmulet::OnCharacterHealed));
    // Must be worked out before completed_ is set. If the end region is reached after the full
    // heal, this second call gets false and leaves the controls as they are by then.
    const bool giveBack = started_ && !completed_;
    completed_ = true;
    GameJoystick* stick = joystick.Get();
    // Set to true on every call, even if the tutorial never began; unlike the swipe setting, its
    // earlier value is not saved.
    if (stick != nullptr) stick->TutorialTapEnabledOverride = true;
    // Only what the tutorial took is given back, once and as it found it: an end region reached before the
    // portal jump leaves the player's swipe setting and the hero's mobility alone.
    if (giveBack) {
        if (stick != nullptr) stick->swipeActive = _swipeEnabled;
        if (PlayerInputHandler* handler = ActiveHandler()) handler->Immobilized = _immobilized;
        SetTired(0.0f);
    }
    PlayHide(animators);
    engine::Object::Destroy(gameObject(), kCleanupSeconds);
}

void TutorialAmulet::OnDestroy() {
    EventManager::StopListening(EventManager::PlayerJumpOutOfPortalCompleted,
                                EventHandler::Bind(*this, &TutorialAmulet::OnJumpOutOfPortal));
    // Needed when the object goes away before Complete has removed the heal listener.
    EventManager::StopListening(EventManager::CharacterHealed,
                                EventHandler::Bind(*this, &TutorialAmulet::OnCharacterHealed));
}

void TutorialAmulet::Reflect(engine::Fields<TutorialAmulet>& fields) {
    fields.Base<TutorialBase>();
    fields.Field("Player", &TutorialAmulet::Player);
    fields.Field("animators", &TutorialAmulet::animators);
}

}  // namespace gloam
