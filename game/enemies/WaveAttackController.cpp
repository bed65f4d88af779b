/*
 * Runs a boss's attack waves as a coroutine that pauses after each attack until its awaited type
 * is cleared. TriggerAttackWaves starts WaveSequence, which takes waves from the provider and
 * awaits SingleWave for each; InvokeAttack then sets the animator trigger and records the type in
 * _waitingForAttackType. The dispatcher's handlers compare themselves with that field, perform the
 * attack and clear it, which lets SingleWave go on. Update meanwhile refreshes the rotation to
 * face and times the cooldown. SetUp has to come before a sequence, since it builds the provider
 * and finds the components.
 */
#include "game/enemies/WaveAttackController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "game/enemies/EnemyAlternateAttack.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/EnemySpecial.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void WaveAttackController::Start() { SetUp(); }

// Takes effect once, from Start or an earlier TriggerAttackWaves, so handlers are not added twice.
// The provider refers to waveAttacks but copies the other three settings: a changed list counts
// from the next Reset, a changed infiniteLoop, randomize or numberOfWaves does not.
void WaveAttackController::SetUp() {
    if (_setUp) return;
    _setUp = true;
    _provider.emplace(waveAttacks, infiniteLoop, randomize, numberOfWaves);
    _character = GetComponentInParent<EnemyCharacter>();
    if (EnemyCharacter* character = _character.Get()) {
        _animationDispatcher = character->gameObject().GetComponentInChildren<EnemyAnimationEventDispatcher>(true);
        engine::GameObject& owner = character->gameObject();
        _meleeAttack = owner.GetComponent<EnemyMeleeAttack>();
        _rangedAttack = owner.GetComponent<EnemyRangedAttack>();
        _alternateAttack = owner.GetComponent<EnemyAlternateAttack>();
        _specialAttack = owner.GetComponent<EnemySpecial>();
    }
    Subscribe(true);
    _player = engine::FindObjectOfType<PlayerCharacter>();
    _targetRotation = CharacterTransform().rotation();
}

void WaveAttackController::OnDestroy() {
    if (_setUp) Subscribe(false);
}

// Both branches must cover the same four handlers; one left behind would still be bound to this
// object after OnDestroy.
void WaveAttackController::Subscribe(bool subscribe) {
    EnemyAnimationEventDispatcher* dispatcher = _animationDispatcher.Get();
    if (dispatcher == nullptr) return;
    auto melee = Handler<>::Bind(*this, &WaveAttackController::MeleeAttackTrigger);
    auto ranged = Handler<bool>::Bind(*this, &WaveAttackController::RangedAttackTrigger);
    auto alternate = Handler<>::Bind(*this, &WaveAttackController::AlternateAttackTrigger);
    auto special = Handler<bool>::Bind(*this, &WaveAttackController::SpecialAttackTrigger);
    if (subscribe) {
        dispatcher->onMeleeAttackDelegate.Add(melee);
        dispatcher->onRangedAttackDelegate.Add(ranged);
        dispatcher->onAlternateDelegate.Add(alternate);
        dispatcher->onSpecialAttackDelegate.Add(special);
        return;
    }
    dispatcher->onMeleeAttackDelegate.Remove(melee);
    dispatcher->onRangedAttackDelegate.Remove(ranged);
    dispatcher->onAlternateDelegate.Remove(alternate);
    dispatcher->onSpecialAttackDelegate.Remove(special);
}

engine::Animator* WaveAttackController::Anim() const {
    EnemyCharacter* character = _character.Get();
    return character != nullptr ? character->animator.Get() : nullptr;
}

// Falls back to this component's own transform, so callers get a usable reference even when no
// character was found.
engine::Transform& WaveAttackController::CharacterTransform() const {
    EnemyCharacter* character = _character.Get();
    return character != nullptr ? character->transform() : transform();
}

void WaveAttackController::TriggerAttackWaves() {
    SetUp();
    Reset();
    // An empty list is only logged: WaveSequence still runs, finds HasNext false and goes straight
    // to its ending, so cooldown and finished event follow as usual.
    if (waveAttacks.empty()) {
        engine::Log::Error("WaveAttackController on " + gameObject().name + " has no waveAttacks to play");
    }
    _sequence = StartRoutine(WaveSequence());
}

void WaveAttackController::ForceStop() {
    // Stopped before Reset, because Reset clears _waitingForAttackType, the very condition a
    // suspended SingleWave waits for.
    StopRoutine(_sequence);
    _sequence = {};
    Reset();
}

void WaveAttackController::Reset() {
    SetAlternateHand(false);
    if (_provider) _provider->Reset();
    _waitingForAttackType = AttackType::None;
}

void WaveAttackController::SetAlternateHand(bool value) {
    _alternateHand = value;
    if (engine::Animator* animator = Anim()) animator->SetBool(AlternateHand, value);
}

engine::Routine WaveAttackController::WaveSequence() {
    _isRunning = true;
    while (_provider->HasNext()) {
        _currentAttackData = _provider->Next();
        const AttackType type = _currentAttackData ? _currentAttackData->attackType : AttackType::None;
        // Weapons change only when the type does: Melee, Melee, Ranged opens melee once, then
        // closes it and opens the guns before the third wave. A null wave counts as None, so it
        // closes the current weapon and opens nothing.
        if (_currentAttackType != type) {
            SetWeaponAnimatorActivationTrigger(false, _currentAttackType);
            _currentAttackType = type;
            SetWeaponAnimatorActivationTrigger(true, _currentAttackType);
        }
        co_await SingleWave();
        // The pause lies between waves only; the last one is followed directly by the ending.
        if (_provider->HasNext()) co_await engine::WaitForSeconds{waitBetweenWaves};
    }
    SetWeaponAnimatorActivationTrigger(false, _currentAttackType);
    // Also stops Update from aiming, as it checks the wave before it touches
    // _currentPerformingAttack.
    _currentAttackData = nullptr;
    _isRunning = false;
    _currentAttackType = AttackType::None;
    _cooldownTimer = 0.0f;
    _cooldownActive = true;
    _sequence = {};
    // Sent last, when running flag, cooldown and handle are settled, so nothing below overwrites
    // what a listener changes.
    EventManager::TriggerEvent(EventManager::CharacterWaveAttackFinished, EventParam(&gameObject(), {}));
}

engine::Routine WaveAttackController::SingleWave() {
    // This local copy keeps the wave alive across the suspensions below, and with it the list
    // element _currentPerformingAttack points to.
    std::shared_ptr<WaveAttackData> wave = _currentAttackData;
    if (!wave) co_return;
    bool first = true;
    while (wave->HasNext()) {
        _currentPerformingAttack = &wave->GetNext();
        // Aimed before the pause, so the boss can use timeBetweenAttacks to turn. For
        // TargetPlayer, Update renews the rotation every frame; for a point or direction it stays
        // as set here unless a frenzy turns it.
        _targetRotation = GetLookDirection();
        co_await engine::WaitForSeconds{first ? 0.0f : wave->timeBetweenAttacks};
        first = false;
        InvokeAttack(*wave);
        // Holds until a handler or MeleeAttackOutsideTrigger clears the type. A wave of type None
        // meets the condition at once.
        co_await engine::WaitUntil{[this] { return _waitingForAttackType == AttackType::None; }};
        wave->Increment();
        // Not reset between waves: three attacks play with false, true, false and leave true for
        // the next wave.
        SetAlternateHand(!_alternateHand);
    }
    // The index lives in the shared asset; without this rewind a repeated wave would start with
    // HasNext false and play nothing.
    wave->Reset();
}

// Melee is a lasting bool that has to be set back, while guns and bombs have separate triggers for
// opening and closing. Special and None change nothing here.
void WaveAttackController::SetWeaponAnimatorActivationTrigger(bool active, AttackType attackType) {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    switch (attackType) {
        case AttackType::Melee:
            animator->SetBool(MeleeActive, active);
            break;
        case AttackType::Ranged:
            animator->SetTrigger(active ? GunsActivate : GunsDeactivate);
            break;
        case AttackType::Alternate:
            animator->SetTrigger(active ? BombsActivate : BombsDeactivate);
            break;
        default:
            break;
    }
}

void WaveAttackController::InvokeAttack(const WaveAttackData& wave) {
    if (engine::Animator* animator = Anim()) {
        switch (wave.attackType) {
            case AttackType::Special:
                animator->SetTrigger(SpecialAttack);
                break;
            case AttackType::Alternate:
                animator->SetTrigger(AlternateAttack);
                break;
            case AttackType::Ranged:
                animator->SetTrigger(wave.isFrenzy ? Frenzy : RangedAttack);
                break;
            // Melee sets no trigger here, but the wait and the event below still apply to it.
            default:
                break;
        }
    }
    _waitingForAttackType = wave.attackType;
    EventManager::TriggerEvent(EventManager::CharacterWaveAttackInvoked, EventParam(&gameObject(), {}, BoxedValue(wave.attackType)));
}

void WaveAttackController::Update() {
    if (_currentAttackData && _currentPerformingAttack != nullptr) {
        // Aiming at the player takes precedence: a frenzy spins only for point or direction
        // attacks, and only once a ranged event has announced more shots.
        if (_currentPerformingAttack->targetingType == WaveAttackTargetingType::TargetPlayer) {
            _targetRotation = GetLookDirection();
        } else if (_currentAttackData->isFrenzy && _frenzyStarted) {
            // Turns from the current facing, not from the previous target, so the spin continues
            // only as far as the character follows TargetRotation. At 90 degrees per second and a
            // 0.02 s frame the target lies 1.8 degrees ahead.
            const engine::Transform& character = CharacterTransform();
            const engine::Quaternion turn =
                engine::Quaternion::AngleAxis(_currentAttackData->frenzyRotationSpeed * engine::Time::deltaTime(), engine::Vector3::up());
            _targetRotation = engine::Quaternion::LookRotation(turn * character.forward());
        }
    }
    if (!_cooldownActive) return;
    _cooldownTimer += engine::Time::deltaTime();
    if (_cooldownTimer > abilityCooldownTime) _cooldownActive = false;
}

engine::Quaternion WaveAttackController::GetLookDirection() const {
    const engine::Transform& character = CharacterTransform();
    if (!_currentAttackData || _currentPerformingAttack == nullptr) return engine::Quaternion::LookRotation(character.forward());
    const WaveAttackSingleAttackData& attack = *_currentPerformingAttack;
    switch (attack.targetingType) {
        case WaveAttackTargetingType::TargetPoint: {
            // A relative point is already an offset from the character, in world axes, and serves
            // as the direction itself. An absolute one needs the subtraction: from (2, 0, 3) to
            // (5, 0, 3) gives (3, 0, 0).
            const engine::Vector3 direction =
                attack.targetPositionIsRelative ? attack.targetPosition : attack.targetPosition - character.position();
            return engine::Quaternion::LookRotation(direction);
        }
        case WaveAttackTargetingType::TargetDirection:
            // An unset direction keeps the boss's facing rather than turning it toward a rotation of no length.
            if (!attack.HasTargetDirection()) return character.rotation();
            // Normalized because HasTargetDirection also accepts lengths other than 1. Relative
            // means added to the facing: a boss yawed 90 degrees with an authored 90 looks toward
            // 180.
            if (attack.targetDirectionIsRelative) return character.rotation() * attack.targetDirection.normalized();
            return attack.targetDirection.normalized();
        case WaveAttackTargetingType::TargetPlayer:
            break;
    }
    return engine::Quaternion::LookRotation(GetDirectionTowardPlayer(attack.predictPlayerPosition, attack.targetPlayerOffsetY));
}

engine::Vector3 WaveAttackController::GetDirectionTowardPlayer(bool predictPlayerPosition, float yOffset) const {
    const engine::Vector3 base = CharacterTransform().position();
    PlayerCharacter* player = _player.Get();
    if (player == nullptr) return CharacterTransform().forward();
    const engine::Vector3 target = player->transform().position() + engine::Vector3::up() * yOffset;
    if (!predictPlayerPosition || _currentPerformingAttack == nullptr) return target - base;
    EnemyCharacter* character = _character.Get();
    const engine::Vector3 velocity = character != nullptr ? character->PlayerVelocity() : engine::Vector3::zero();
    // Without an intercept solution the predicted point is the target itself, and the probes all
    // test that one place.
    const engine::Vector3 predicted =
        UtilityFunctions::CalcIntercept(target, velocity, base, _currentPerformingAttack->baseProjectileSpeed).value_or(target);
    const float factor = _currentPerformingAttack->predictPlayerPositionFactor;
    // Walks from the predicted point back toward the player and takes the first probe that finds
    // the mesh. With predicted x 10, target x 0 and factor 1, probe 0 lies at 10, probe 3 at 7 and
    // probe 9 at 1; factor 0 repeats the predicted point ten times.
    for (int i = 0; i < 10; ++i) {
        const engine::Vector3 probe = predicted - (predicted - target) * (factor * static_cast<float>(i) / 10.0f);
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(probe, hit, engine::Mathf::Infinity, engine::NavMesh::AllAreas)) {
            // The hit lies on the mesh, so the height offset has to be added again.
            return hit.position + engine::Vector3::up() * yOffset - base;
        }
    }
    return target - base;
}

// Gives a world position, not a direction. For TargetPlayer it is the player's plain position,
// without the height offset or prediction that GetDirectionTowardPlayer applies.
engine::Vector3 WaveAttackController::GetTargetPositionForMelee() const {
    const engine::Transform& character = CharacterTransform();
    if (!_currentAttackData || _currentPerformingAttack == nullptr) return character.position() + character.forward();
    const WaveAttackSingleAttackData& attack = *_currentPerformingAttack;
    switch (attack.targetingType) {
        case WaveAttackTargetingType::TargetPoint:
            return attack.targetPositionIsRelative ? attack.targetPosition + character.position() : attack.targetPosition;
        case WaveAttackTargetingType::TargetDirection: {
            if (!attack.HasTargetDirection()) return character.position();
            const float distance = attack.dataType == WaveAttackDataType::MeleeData ? attack.meleeTargetDirectionDistance : 1.0f;
            return character.position() + (attack.targetDirection.normalized() * engine::Vector3::up()).normalized() * distance;
        }
        case WaveAttackTargetingType::TargetPlayer:
            break;
    }
    PlayerCharacter* player = _player.Get();
    return player != nullptr ? player->transform().position() : character.position();
}

void WaveAttackController::MeleeAttackOutsideTrigger() {
    // The type check keeps a melee call from ending the wait for another kind of attack.
    if (_waitingForAttackType == AttackType::Melee) _waitingForAttackType = AttackType::None;
}

// Callers must expect null: for Special and None, and for a component the character does not have.
Attack* WaveAttackController::GetWaveAttackComponent(AttackType attackType) const {
    switch (attackType) {
        case AttackType::Melee:
            return _meleeAttack.Get();
        case AttackType::Ranged:
            return _rangedAttack.Get();
        case AttackType::Alternate:
            return _alternateAttack.Get();
        default:
            return nullptr;
    }
}

void WaveAttackController::MeleeAttackTrigger() {
    if (_waitingForAttackType != AttackType::Melee) return;
    if (EnemyMeleeAttack* melee = _meleeAttack.Get(); melee != nullptr && _currentPerformingAttack != nullptr) {
        melee->PerformAttack(*_currentPerformingAttack);
    }
    // Cleared even when no melee component was found; otherwise SingleWave would wait here for
    // good.
    _waitingForAttackType = AttackType::None;
}

// Fires once per event and ends the wait on the last: events true, true, false perform three
// shots, keep _frenzyStarted set after the first two and release SingleWave on the third.
void WaveAttackController::RangedAttackTrigger(bool hasMore) {
    if (_waitingForAttackType != AttackType::Ranged) return;
    if (EnemyRangedAttack* ranged = _rangedAttack.Get(); ranged != nullptr && _currentPerformingAttack != nullptr) {
        ranged->PerformAttack(*_currentPerformingAttack);
    }
    if (!hasMore) _waitingForAttackType = AttackType::None;
    _frenzyStarted = hasMore;
}

void WaveAttackController::AlternateAttackTrigger() {
    if (_waitingForAttackType != AttackType::Alternate) return;
    if (EnemyAlternateAttack* alternate = _alternateAttack.Get(); alternate != nullptr && _currentPerformingAttack != nullptr) {
        alternate->PerformAttack(*_currentPerformingAttack);
    }
    _waitingForAttackType = AttackType::None;
}

// Expects two events: true performs the special and leaves the wait open, false ends it and lets
// the next attack start.
void WaveAttackController::SpecialAttackTrigger(bool active) {
    if (_waitingForAttackType != AttackType::Special) return;
    if (!active) {
        _waitingForAttackType = AttackType::None;
        return;
    }
    if (EnemySpecial* special = _specialAttack.Get()) special->PerformSpecial({});
}

void WaveAttackController::Reflect(engine::Fields<WaveAttackController>& fields) {
    fields.Field("waveAttacks", &WaveAttackController::waveAttacks);
    fields.Field("infiniteLoop", &WaveAttackController::infiniteLoop);
    fields.Field("randomize", &WaveAttackController::randomize);
    fields.Field("numberOfWaves", &WaveAttackController::numberOfWaves);
    fields.Field("waitBetweenWaves", &WaveAttackController::waitBetweenWaves);
    fields.Field("abilityCooldownTime", &WaveAttackController::abilityCooldownTime);
}

}  // namespace gloam
