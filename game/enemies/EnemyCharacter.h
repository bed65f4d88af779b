#pragma once

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ai/StateMachine.h"
#include "game/combat/Character.h"
#include "game/effects/DecalChanger.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/EnemyCategory.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/EventHandler.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

class MoveState;

// Thrown by a SetupStateMachine with no behaviour to build. The enemy stands harmless as after any failed
// set-up, and the failure is a warning: such a class is placed in levels on purpose.
class SetupNotImplemented : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The base of every enemy and boss: a character that rolls a tendency, measures its distance to the hero
// and whether it can see the hero every frame, enters combat on sight and spreads combat to its
// neighbours, and runs the state machine its class builds in SetupStateMachine. The machine stays paused
// while the level is inactive, while the hero is dead and while spawner data are missing.
class EnemyCharacter : public Character, public IEnemy {
public:
    enum class Tendency { Aggressive = 0, Passive = 1 };

    engine::Ref<EnemyAnimationEventDispatcher> animationEventDispatcher;
    float visibilityRange = 0.0f;
    float cutoffDistance = 0.0f;
    float stuckTimeThreshold = 0.0f;
    float stuckSpeedThreshold = 0.0f;
    int aggressiveProbability = 50;
    engine::Ref<engine::ParticleSystem> deathParticles;
    EnemyCategory characterCategory = EnemyCategory::Rat;
    int lineOfSightMask = 0;
    float distanceForAggro = 1.0f;
    // Numbered by the spawner that creates the enemy; 0 when placed in the scene.
    int characterID = 0;

    // Run-time state.
    engine::Ref<engine::GameObject> Player;
    engine::Ref<PlayerCharacter> UserCharacter;
    // The decal under the enemy, found among its children; may be none.
    engine::Ref<DecalChanger> decalChanger;
    Tendency EnemyTendency = Tendency::Aggressive;
    gloam::StateMachine StateMachine;
    bool DamageTaken = false;
    engine::Vector3 SpawnPoint;
    bool AdditionalSetupNeeded = false;

    EnemyCategory Category() const { return characterCategory; }
    float CutoffDistance() const { return cutoffDistance; }
    float StuckTimeThreshold() const { return stuckTimeThreshold; }
    float StuckSpeedThreshold() const { return stuckSpeedThreshold; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) override;
    float GetCurrentMovementSpeed() override;
    void HookToAnimationEvents() override;
    // Takes extra scene objects from the spawner; kinds take theirs first, then call this.
    virtual void AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>& objects);

    // Per-state transitions; one into a walking state also waits until the enemy is not movement-locked.
    void At(IState& from, IState& to, gloam::StateMachine::Predicate condition);
    void Atm(IState& from, std::vector<IState*> to, std::vector<int> probabilities,
             gloam::StateMachine::Predicate condition);
    // Editor percentages as shares that sum to 100 and draw as the percentages' running sum does.
    static std::vector<int> DrawShares(const std::vector<int>& percents);

    bool IsPlayerVisible() const { return _canSeePlayer; }
    float DistanceToPlayer() const { return _distanceToPlayer; }
    bool IsPlayerDead() const;
    // Whether a sight line from `fromPos` reaches the hero's body centre first.
    bool HasLosAtPos(engine::Vector3 fromPos) const;
    void ConsumeDamageTakenFlag() { DamageTaken = false; }
    // The hero's transform, or none.
    engine::Transform* PlayerTransform() const;
    // The body centre: the position raised by half the agent's height.
    engine::Vector3 BodyCentre() const;
    // Turns toward the direction by the rotation speed, unless rotation-locked.
    void RotateTowards(engine::Vector3 direction);
    // The hero's velocity over the last frame, measured from its positions.
    engine::Vector3 PlayerVelocity() const { return _playerVelocity; }
    // Whether its machine failed to build; such an enemy stands harmless.
    bool MachineBroken() const { return machineBroken_; }
    // The current state as T (or a subclass), or null.
    template <class T>
    T* CurrentAs() const {
        return dynamic_cast<T*>(StateMachine.GetCurrentState());
    }
    // Whether the current state is a move that has finished.
    bool CurrentMoveDone() const;
    // Whether the current state is a stay that has run its time.
    bool CurrentStayDone() const;

    static void Reflect(engine::Fields<EnemyCharacter>& fields);

protected:
    virtual void SetupStateMachine() = 0;
    virtual void PostStart() {}
    virtual void HookToOtherEnemyEvents();
    virtual void UnhookOtherEnemyEvents();
    bool DestroysObjectAfterDeath() const override { return true; }

private:
    static bool LevelIsActive();
    void SnapToNavMesh();
    void UpdateDistanceAndSight();
    void OnGameplayLoopStarted(const EventParam& param);
    void OnPlayerRevived(const EventParam& param);
    void OnCharacterDeath(const EventParam& param);
    void OnCharacterTakesDamage(const EventParam& param);
    void OnCharacterEntersCombat(const EventParam& param);
    void OnEnemyFocused(const EventParam& param);
    bool IsNearbyEnemy(const engine::GameObject* other) const;
    void OnRotationLock(bool locked) { SetRotationLock(locked); }
    void OnMovementLock(bool locked) { SetMovementLock(locked); }
    void OnInvulnerableChange(bool active) { Invulnerable = active; }
    void OnDeathEvent();
    void BreakMachine();

    float _playerHeight = 1.0f;
    float _distanceToPlayer = -1.0f;
    engine::Vector3 _playerVelocity;
    std::optional<engine::Vector3> _lastPlayerPosition;
    bool _canSeePlayer = false;
    bool machineBroken_ = false;
    bool hookedToOthers_ = false;
    bool listensToLoop_ = false;
};

}  // namespace gloam
