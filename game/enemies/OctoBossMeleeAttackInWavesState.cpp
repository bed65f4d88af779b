/*
 * Runs the melee part of the boss's wave attack as a movement state. OnEnter starts the waves and
 * listens for events; WaveAttackInvoked then picks up the current attack, and Tick chases its
 * destination until CheckMeleeFinish hands control back to the controller. Between attacks
 * _currentAttackData is null, which makes Destination() empty and stops the boss. The sword
 * component stays activated from the first accepted melee event until OnExit.
 */
#include "game/enemies/OctoBossMeleeAttackInWavesState.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/combat/AttackType.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/OctoBossMeleeAttack.h"
#include "game/enemies/WaveAttackController.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"

namespace gloam {

// The event handlers are bound to this object, so they must be gone before it is, even when OnExit
// never ran.
OctoBossMeleeAttackInWavesState::~OctoBossMeleeAttackInWavesState() { Listen(false); }

void OctoBossMeleeAttackInWavesState::OnEnter() {
    MoveState::OnEnter();
    // The cast comes first because everything after it needs the whirl: a wrong component throws
    // before any sound, listener or wave has been started.
    _meleeAttack = dynamic_cast<OctoBossMeleeAttack*>(_waveAttackController.GetWaveAttackComponent(AttackType::Melee));
    if (!_meleeAttack) throw std::invalid_argument("OctoBoss melee wave attack does not use OctoBossMeleeAttack component!");
    if (engine::AudioSource* sound = _meleeAttack->bladestormAudioSource.Get()) {
        // An earlier outro may have left the pitch as low as 0.5, so each entry sets it back.
        sound->pitch = 1.0f;
        sound->PlayDelayed(_meleeAttack->bladestormAudioIntroDelay);
    }
    ApplyMute();
    // Listening starts before the waves are triggered, so an attack invoked straight away is not
    // missed.
    Listen(true);
    _waveAttackController.TriggerAttackWaves();
}

void OctoBossMeleeAttackInWavesState::Listen(bool listen) {
    // Repeated calls with the same value do nothing, so OnExit followed by the destructor
    // unregisters once.
    if (listen == _listening) return;
    _listening = listen;
    // The handlers are bound afresh on every call, so stopping depends on two handlers with the
    // same object and method comparing equal.
    auto invoked = EventHandler::Bind(*this, &OctoBossMeleeAttackInWavesState::WaveAttackInvoked);
    auto death = EventHandler::Bind(*this, &OctoBossMeleeAttackInWavesState::CharacterDeath);
    if (listen) {
        EventManager::StartListening(EventManager::CharacterWaveAttackInvoked, invoked);
        EventManager::StartListening(EventManager::CharacterDeath, death);
        return;
    }
    EventManager::StopListening(EventManager::CharacterWaveAttackInvoked, invoked);
    EventManager::StopListening(EventManager::CharacterDeath, death);
}

// Called every tick as well as on entry, so switching the sound setting takes effect in mid-whirl.
// Without settings the sound stays audible.
void OctoBossMeleeAttackInWavesState::ApplyMute() const {
    engine::AudioSource* sound = _meleeAttack ? _meleeAttack->bladestormAudioSource.Get() : nullptr;
    if (sound == nullptr) return;
    AudioSettings* settings = AudioSettings::Instance().Get();
    sound->mute = settings != nullptr && !settings->SoundOn();
}

// Events from other characters and of other attack types arrive here too and are filtered out. A
// chase is ended by a timer that starts now; for other targeting the destination is fetched once
// and stays fixed.
void OctoBossMeleeAttackInWavesState::WaveAttackInvoked(const EventParam& param) {
    if (param.EventOrigin().Get() != &Enemy.gameObject()) return;
    const AttackType* type = param.AdditionalParam().As<AttackType>();
    if (type == nullptr || *type != AttackType::Melee) return;
    _currentAttackData = _waveAttackController.CurrentPerformingAttack();
    if (_currentAttackData == nullptr) return;
    if (_currentAttackData->targetingType == WaveAttackTargetingType::TargetPlayer) {
        _timerActive = true;
        _timer = 0.0f;
    } else {
        _meleeDestination = _waveAttackController.GetTargetPositionForMelee();
    }
    if (_meleeAttack) _meleeAttack->SetActivated(true);
}

// Empty when no attack is running or when the hero to be chased is gone. The hero's position is
// read anew on each call.
std::optional<engine::Vector3> OctoBossMeleeAttackInWavesState::Destination() const {
    if (_currentAttackData == nullptr) return std::nullopt;
    if (_currentAttackData->targetingType != WaveAttackTargetingType::TargetPlayer) return _meleeDestination;
    engine::Transform* hero = Enemy.PlayerTransform();
    return hero != nullptr ? std::optional(hero->position()) : std::nullopt;
}

void OctoBossMeleeAttackInWavesState::Tick() {
    MoveState::Tick();
    ApplyMute();
    if (_timerActive) _timer += engine::Time::deltaTime();
    const std::optional<engine::Vector3> destination = Destination();
    // A movement lock holds back new path orders, but the boss still turns towards its destination
    // below.
    if (!Enemy.MovementLock()) {
        if (destination) {
            // A tick without a destination leaves the agent stopped, so it has to be released
            // before the next order.
            if (engine::NavMeshAgent* agent = ActiveAgent()) agent->SetIsStopped(false);
            GoTo(*destination);
        } else if (engine::NavMeshAgent* agent = ActiveAgent()) {
            agent->SetIsStopped(true);
            agent->ResetPath();
        }
    }
    if (destination) Enemy.RotateTowards(*destination - EnemyTransform.position());
    if (_currentAttackData != nullptr) CheckMeleeFinish();
}

void OctoBossMeleeAttackInWavesState::CheckMeleeFinish() {
    if (_currentAttackData->targetingType == WaveAttackTargetingType::TargetPlayer) {
        // With a limit of 3 seconds, a timer at exactly 3.0 keeps the chase going and the first
        // tick above it ends the chase.
        if (_timer <= _currentAttackData->meleeTargetPlayerTimer) return;
        _timer = 0.0f;
        _timerActive = false;
    } else if (!MovementDone()) {
        return;
    }
    _waveAttackController.MeleeAttackOutsideTrigger();
    _meleeDestination = engine::Vector3::zero();
    _currentAttackData = nullptr;
}

// Also after an entry that failed: the whirl may be missing, and nothing was started then.
void OctoBossMeleeAttackInWavesState::OnExit() {
    MoveState::OnExit();
    // The fade runs on the shared runner and holds its own Ref to the whirl, so it can go on after
    // this state has been left.
    if (_meleeAttack) CoroutineRunner::Instance()->StartRoutine(BladestormOutroPitch(_meleeAttack));
    Listen(false);
    _waveAttackController.ForceStop();
    if (OctoBossMeleeAttack* melee = _meleeAttack.Get()) melee->SetActivated(false);
    _currentAttackData = nullptr;
    _timerActive = false;
}

void OctoBossMeleeAttackInWavesState::CharacterDeath(const EventParam& param) {
    if (param.EventOrigin().Get() != &Enemy.gameObject() || !_meleeAttack) return;
    CoroutineRunner::Instance()->StartRoutine(BladestormOutroPitch(_meleeAttack));
}

// Lowers the pitch linearly from 1 to 0.5 and then stops the sound: with a duration of 2, one
// second in gives 1 - 0.5 * 1 / 2 = 0.75. A duration of 0 makes one pass at 0.5. The component may
// vanish between frames, so the Ref is checked again after each wait.
engine::Routine OctoBossMeleeAttackInWavesState::BladestormOutroPitch(engine::Ref<OctoBossMeleeAttack> melee) {
    if (!melee || !melee->bladestormAudioSource) co_return;
    const float duration = melee->bladestormAudioOutroDuration;
    for (float counter = 0.0f; counter <= duration;) {
        if (!melee || !melee->bladestormAudioSource) co_return;
        melee->bladestormAudioSource->pitch = duration > 0.0f ? 1.0f - 0.5f * counter / duration : 0.5f;
        co_await engine::NextFrame{};
        counter += engine::Time::deltaTime();
    }
    if (melee && melee->bladestormAudioSource) melee->bladestormAudioSource->Stop();
}

bool OctoBossMeleeAttackInWavesState::AttackFinished() const { return _waveAttackController.IsDone(); }

bool OctoBossMeleeAttackInWavesState::AttackOnCooldown() const { return _waveAttackController.CooldownActive(); }

}  // namespace gloam
