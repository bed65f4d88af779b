/*
 * Runs a roll as a small state machine: SetupRoll locks the hero and marks the roll as running,
 * Update times it, and OnDodgeRollComplete unlocks the hero and starts the cooldown. The clip's
 * delegate, the time limit, an interruption event and disabling the component all end in that one
 * method, whose Rolling check lets the first of them win and turns the rest into no-ops. SetupRoll
 * does not test Available itself, so callers must ask first.
 */
#include "game/hero/DodgeRollAbility.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

constexpr int kFrontRoll = engine::HashAnimatorName("FrontRoll");
constexpr int kBackRoll = engine::HashAnimatorName("BackRoll");
// What cuts a roll short: the hero hit, pushed back or dead.
constexpr std::string_view kInterruptions[] = {EventManager::OnCharacterTakesDamage, EventManager::CharacterPushedBack,
                                               EventManager::CharacterDeath};

}  // namespace

int DodgeRollAbility::FrontRollTrigger() { return kFrontRoll; }
int DodgeRollAbility::BackRollTrigger() { return kBackRoll; }

void DodgeRollAbility::Start() {
    OnCooldown = false;
    _player = GetComponentInParent<PlayerCharacter>(true);
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr || hero->animationEventDispatcher.Get() == nullptr) return;
    hero->animationEventDispatcher->onDodgeRollCompleteDelegate.Add(
        Handler<>::Bind(*this, &DodgeRollAbility::OnDodgeRollComplete));
    // Records that the handler was really added, so OnDestroy removes it only after a Start that
    // got this far.
    hooked_ = true;
}

void DodgeRollAbility::OnDestroy() {
    ListenForInterruptions(false);
    PlayerCharacter* hero = _player.Get();
    if (!hooked_ || hero == nullptr || hero->animationEventDispatcher.Get() == nullptr) return;
    hero->animationEventDispatcher->onDodgeRollCompleteDelegate.Remove(
        Handler<>::Bind(*this, &DodgeRollAbility::OnDodgeRollComplete));
}

bool DodgeRollAbility::Available() const {
    const PlayerCharacter* hero = _player.Get();
    return !OnCooldown && !Rolling && hero != nullptr && !hero->IsDead();
}

void DodgeRollAbility::SetupRoll() {
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr) return;
    hero->ManualRotationLock = true;
    hero->ManualMovementLock = true;
    if (engine::NavMeshAgent* agent = hero->Agent()) agent->angularSpeed = 0.0f;
    // A second setup during a roll restarts its clock but must not register the interruption
    // listeners twice.
    if (!Rolling) ListenForInterruptions(true);
    Rolling = true;
    rollTime_ = 0.0f;
}

void DodgeRollAbility::TriggerRoll(bool frontRoll) {
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr || hero->animator.Get() == nullptr) return;
    hero->animator->SetTrigger(frontRoll ? kFrontRoll : kBackRoll);
}

void DodgeRollAbility::OnDodgeRollComplete() {
    if (!Rolling) return;
    ListenForInterruptions(false);
    if (PlayerCharacter* hero = _player.Get()) {
        hero->ManualRotationLock = false;
        hero->ManualMovementLock = false;
        // SetupRoll zeroed the agent's turning speed, so it is restored from the hero's own value.
        if (engine::NavMeshAgent* agent = hero->Agent()) agent->angularSpeed = hero->AgentAngularSpeed();
    }
    _timer = 0.0f;
    OnCooldown = true;
    Rolling = false;
    // The state is settled before the event goes out, so a listener that asks Available already
    // sees the cooldown.
    EventManager::TriggerEvent(EventManager::DodgeRollComplete, EventParam(&gameObject(), {}));
}

void DodgeRollAbility::Update() {
    if (Rolling) {
        rollTime_ += engine::Time::deltaTime();
        // The limit must be passed, not just reached: with 1.5 and steps of 0.5, the roll ends at
        // 2.0. The cooldown it starts is already advanced by the same frame's step below.
        if (rollTime_ > maxRollDuration) OnDodgeRollComplete();
    }
    if (!OnCooldown) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= dodgeCooldown) return;
    _timer = 0.0f;
    OnCooldown = false;
}

// A disabled roll no longer hears its clip, so it ends at once.
void DodgeRollAbility::OnDisable() { OnDodgeRollComplete(); }

void DodgeRollAbility::InterruptedBy(const EventParam& param) {
    PlayerCharacter* hero = _player.Get();
    // The events can concern other characters too, so only one whose origin is the hero ends the
    // roll.
    if (hero != nullptr && param.EventOrigin().Get() == &hero->gameObject()) OnDodgeRollComplete();
}

void DodgeRollAbility::ListenForInterruptions(bool listen) {
    auto handler = EventHandler::Bind(*this, &DodgeRollAbility::InterruptedBy);
    for (std::string_view name : kInterruptions) {
        if (listen) {
            EventManager::StartListening(name, handler);
        } else {
            EventManager::StopListening(name, handler);
        }
    }
}

void DodgeRollAbility::Reflect(engine::Fields<DodgeRollAbility>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("dodgeCooldown", &DodgeRollAbility::dodgeCooldown);
    fields.Field("maxRollDuration", &DodgeRollAbility::maxRollDuration);
}

}  // namespace gloam
