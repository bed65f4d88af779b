/*
 * Teleports an enemy behind a dissolve, using two coroutines on the shared runner. OnEnter starts
 * both: one raises the dissolve to 1, moves the enemy and lowers it again, while the other waits
 * out a delay and turns on invulnerability. They share madeInvulnerable_, which tells OnExit
 * whether there is invulnerability of this state's making to undo.
 */
#include "game/enemies/CrossfadeTeleportState.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"

namespace gloam {
namespace {
constexpr std::string_view kDissolve = "_Dissolve";
}

CrossfadeTeleportState::CrossfadeTeleportState(EnemyCharacter& enemy, TransformGenerator newPositionGenerator,
                                               float crossfadeDuration, float invulnerableDurationThreshold,
                                               std::vector<std::shared_ptr<engine::Material>> materials)
    : TeleportState(enemy, std::move(newPositionGenerator)),
      _crossfadeDuration(crossfadeDuration),
      _invulnerableDurationThreshold(invulnerableDurationThreshold),
      _materials(std::move(materials)) {}

CrossfadeTeleportState::~CrossfadeTeleportState() {
    EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &CrossfadeTeleportState::OnCharacterDeath));
}

void CrossfadeTeleportState::OnEnter() {
    // Not an obstacle while fading: only the movement triggers.
    if (engine::Animator* animator = Anim()) {
        animator->ResetTrigger(Move);
        animator->SetTrigger(EndMovement);
    }
    // Still true from the previous teleport; cleared first so that a poll does not take the new
    // one for finished.
    teleportFinished_ = false;
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &CrossfadeTeleportState::OnCharacterDeath));
    // Ends routines left from an earlier entry, so that two fades never write the dissolve at
    // once.
    StopRoutines();
    CoroutineRunner& host = *CoroutineRunner::Instance();
    engine::Ref<EnemyCharacter> enemy(&Enemy);
    crossfadeRoutine_ = host.StartRoutine(Crossfade(this, enemy));
    invulnerableRoutine_ = host.StartRoutine(BecomeInvulnerable(this, enemy, _invulnerableDurationThreshold));
}

void CrossfadeTeleportState::OnExit() {
    SetDissolve(0.0f);
    // A teleport cut short (a hit, a stun) must not leave the enemy invulnerable for good.
    if (madeInvulnerable_) Enemy.Invulnerable = false;
    madeInvulnerable_ = false;
    EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &CrossfadeTeleportState::OnCharacterDeath));
    StopRoutines();
}

void CrossfadeTeleportState::StopRoutines() {
    CoroutineRunner* host = CoroutineRunner::Instance().Get();
    if (host == nullptr) return;
    host->StopCoroutineHandle(crossfadeRoutine_);
    host->StopCoroutineHandle(invulnerableRoutine_);
}

void CrossfadeTeleportState::SetDissolve(float value) {
    for (const auto& material : _materials) {
        if (material != nullptr) material->SetFloat(kDissolve, value);
    }
}

void CrossfadeTeleportState::OnCharacterDeath(const EventParam&) {
    // The event's argument is ignored and the own enemy is asked instead, so another character's
    // death leaves the teleport running.
    if (!Enemy.IsDead()) return;
    StopRoutines();
    SetDissolve(0.0f);
}

// Each step first checks that the enemy (and so this state) still exists.
engine::Routine CrossfadeTeleportState::Crossfade(CrossfadeTeleportState* self, engine::Ref<EnemyCharacter> enemy) {
    const float duration = self->_crossfadeDuration;
    // A duration of 1.0 with frames of 0.25 draws 0, 0.25, 0.5, 0.75 and 1. A duration of 0 still
    // draws one frame, and the check inside avoids dividing 0 by 0.
    for (float t = 0.0f; t <= duration;) {
        self->SetDissolve(duration > 0.0f ? engine::Mathf::Clamp01(t / duration) : 0.0f);
        co_await engine::NextFrame{};
        if (!enemy) co_return;
        t += engine::Time::deltaTime();
    }
    // Frames can step over the end: with a duration of 1.0 and frames of 0.3 the last value drawn
    // is 0.9. This completes the fade before the enemy moves.
    self->SetDissolve(1.0f);
    engine::Transform* destination = self->NewPositionGenerator ? self->NewPositionGenerator() : nullptr;
    // Without a generator, or when it yields null, the enemy's own transform is the destination,
    // so the fade still runs through and the teleport finishes.
    self->MoveEnemy(destination != nullptr ? destination : &enemy->transform());
    for (float t = 0.0f; t <= duration;) {
        self->SetDissolve(duration > 0.0f ? 1.0f - engine::Mathf::Clamp01(t / duration) : 1.0f);
        co_await engine::NextFrame{};
        if (!enemy) co_return;
        t += engine::Time::deltaTime();
    }
    self->SetDissolve(0.0f);
    enemy->Invulnerable = false;
    self->madeInvulnerable_ = false;
    // Set last, so whoever sees it finds the dissolve at 0 and the invulnerability already lifted.
    self->teleportFinished_ = true;
}

engine::Routine CrossfadeTeleportState::BecomeInvulnerable(CrossfadeTeleportState* self, engine::Ref<EnemyCharacter> enemy,
                                                           float delay) {
    co_await engine::WaitForSeconds{delay};
    EnemyCharacter* live = enemy.Get();
    if (live == nullptr) co_return;
    live->Invulnerable = true;
    // Set together with the enemy's flag. If the state is left before the delay ends, this stays
    // false and OnExit leaves the enemy's flag as it was.
    self->madeInvulnerable_ = true;
}

}  // namespace gloam
