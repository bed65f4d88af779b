#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"
#include "game/combat/AttackType.h"
#include "game/enemies/WaveAttackData.h"
#include "game/enemies/WaveAttackProvider.h"

namespace gloam {

class Attack;
class EnemyAlternateAttack;
class EnemyAnimationEventDispatcher;
class EnemyCharacter;
class EnemyMeleeAttack;
class EnemyRangedAttack;
class EnemySpecial;
class PlayerCharacter;

// Plays sequences of attack waves on a boss: opens and closes its weapons through animator parameters,
// starts each single attack with a trigger, performs it at the clip's hit frame and keeps the rotation the
// boss should face. A boss may carry several; only the one awaiting an event's attack type acts on it.
class WaveAttackController final : public engine::Behaviour {
public:
    static constexpr int RangedAttack = engine::Animator::StringToHash("RangedAttack");
    static constexpr int AlternateAttack = engine::Animator::StringToHash("AlternateAttack");
    static constexpr int SpecialAttack = engine::Animator::StringToHash("SpecialAttack");
    static constexpr int GunsActivate = engine::Animator::StringToHash("GunsActivate");
    static constexpr int GunsDeactivate = engine::Animator::StringToHash("GunsDeactivate");
    static constexpr int BombsActivate = engine::Animator::StringToHash("BombsActivate");
    static constexpr int BombsDeactivate = engine::Animator::StringToHash("BombsDeactivate");
    static constexpr int MeleeActive = engine::Animator::StringToHash("MeleeActive");
    static constexpr int AlternateHand = engine::Animator::StringToHash("AlternateHand");
    static constexpr int Frenzy = engine::Animator::StringToHash("Frenzy");

    std::vector<std::shared_ptr<WaveAttackData>> waveAttacks;
    bool infiniteLoop = false;
    bool randomize = false;
    int numberOfWaves = 0;
    float waitBetweenWaves = 0.0f;
    float abilityCooldownTime = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts a sequence from the beginning; an empty wave list is logged and ends the sequence at once.
    void TriggerAttackWaves();
    // Stops the running sequence where it is, without cooldown or finished event.
    void ForceStop();
    void Reset();
    bool IsDone() const { return !_isRunning; }
    bool CooldownActive() const { return _cooldownActive; }
    engine::Quaternion TargetRotation() const { return _targetRotation; }
    const WaveAttackSingleAttackData* CurrentPerformingAttack() const { return _currentPerformingAttack; }
    engine::Vector3 GetTargetPositionForMelee() const;
    // Ends an awaited melee attack without performing anything.
    void MeleeAttackOutsideTrigger();
    Attack* GetWaveAttackComponent(AttackType attackType) const;
    AttackType WaitingForAttackType() const { return _waitingForAttackType; }

    static void Reflect(engine::Fields<WaveAttackController>& fields);

private:
    void SetUp();
    engine::Routine WaveSequence();
    engine::Routine SingleWave();
    void InvokeAttack(const WaveAttackData& wave);
    engine::Quaternion GetLookDirection() const;
    engine::Vector3 GetDirectionTowardPlayer(bool predictPlayerPosition, float yOffset) const;
    void SetWeaponAnimatorActivationTrigger(bool active, AttackType attackType);
    void SetAlternateHand(bool value);
    engine::Animator* Anim() const;
    engine::Transform& CharacterTransform() const;
    void Subscribe(bool subscribe);

    void MeleeAttackTrigger();
    void RangedAttackTrigger(bool hasMore);
    void AlternateAttackTrigger();
    void SpecialAttackTrigger(bool active);

    bool _setUp = false;
    bool _isRunning = false;
    std::shared_ptr<WaveAttackData> _currentAttackData;
    AttackType _currentAttackType = AttackType::None;
    const WaveAttackSingleAttackData* _currentPerformingAttack = nullptr;
    engine::Ref<EnemyCharacter> _character;
    engine::Ref<EnemyAnimationEventDispatcher> _animationDispatcher;
    std::optional<WaveAttackProvider> _provider;
    AttackType _waitingForAttackType = AttackType::None;
    engine::Quaternion _targetRotation;
    engine::Ref<EnemyMeleeAttack> _meleeAttack;
    engine::Ref<EnemyRangedAttack> _rangedAttack;
    engine::Ref<EnemyAlternateAttack> _alternateAttack;
    engine::Ref<EnemySpecial> _specialAttack;
    bool _frenzyStarted = false;
    engine::Ref<PlayerCharacter> _player;
    engine::RoutineHandle _sequence;
    float _cooldownTimer = 0.0f;
    bool _cooldownActive = false;
    bool _alternateHand = false;
};

}  // namespace gloam
