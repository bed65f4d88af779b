#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/Character.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/combat/EnergyPoints.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/GameplayType.h"
#include "game/foundation/SerializableInterface.h"
#include "game/hero/AbilityExtensions.h"
#include "game/hero/IHeroAttackSpeeds.h"
#include "game/hero/IHeroDropRates.h"
#include "game/hero/IHeroExperience.h"
#include "game/hero/IHeroPowerStats.h"
#include "game/hero/IPlayerCharacter.h"
#include "game/input/ControlScheme.h"
#include "game/input/IPlayerInputHandler.h"

namespace gloam {

class Bullet;
struct PersistantSaveData;
struct SceneSaveData;
class PlayerAnimationEventDispatcher;
class PlayerAttacksManager;
class TargetingModuleBase;

// The hero: the one character on the object tagged "Player". Besides what every fighter has it owns the
// hero-only stats, its attack manager, its targeting modules and its input handlers. At start it picks the
// module, handler and animator of the gameplay type; on MOBILE it runs the touch auto-attack every frame,
// on PC the keyboard-and-gamepad handler calls its invoke operations.
class PlayerCharacter final : public Character,
                              public IPlayerCharacter,
                              public IHeroPowerStats,
                              public IHeroExperience,
                              public IHeroAttackSpeeds,
                              public IHeroDropRates {
public:
    static constexpr float kCombatRadius = 20.0f;
    static constexpr float kMaxEnergyFromModifiers = 300.0f;

    // Layers that a live bullet's hit prediction may hit (touch decision), and how far ahead it looks.
    int targetingCheckMask = 0;
    float targetingCheckTime = 0.2f;
    engine::Ref<TargetingModuleBase> targetingModuleMobile;
    engine::Ref<TargetingModuleBase> targetingModuleKeyboard;
    engine::Ref<TargetingModuleBase> targetingModuleGamepad;
    // Melee and alternate animation speed; its base comes from the power-slash upgrade at start.
    ConstantCharacterStat meleeAttackSpeed{"MeleeAttackSpeed", 1.0f};
    ConstantCharacterStat rangedAttackSpeed{"RangedAttackSpeed", 1.0f};
    ConstantCharacterStat criticalHitMultiplier{"CriticalHitMultiplier", 2.0f};
    // Energy regained per damaging hit event, before the weapon's own factor.
    ConstantCharacterStat energyRecovery{"EnergyRecovery", 5.0f};
    EnergyPoints energyPoints{"EnergyPoints", 100.0f};
    ConstantCharacterStat rangedPower{"RangedPower", 10.0f};
    ConstantCharacterStat meleePower{"MeleePower", 10.0f};
    ConstantCharacterStat specialPower{"SpecialPower", 10.0f};
    ConstantCharacterStat healingRate{"HealingRate", 1.0f};
    ConstantCharacterStat pickupRangeMultiplier{"PickupRangeMultiplier", 1.0f};
    ConstantCharacterStat xpMultiplier{"XpMultiplier", 1.0f};
    // Coins added to every collection.
    ConstantCharacterStat extraCoinEarnings{"ExtraCoinEarnings", 0.0f};
    ConstantCharacterStat heartCollectableDropRate{"HeartCollectableDropRate", 1.0f};
    ConstantCharacterStat coinsColletableDropRate{"CoinsColletableDropRate", 1.0f};
    // The touch handler and the keyboard-and-gamepad handler, each on an object of its own.
    SerializableInterface<IPlayerInputHandler> mobileInputHandler;
    SerializableInterface<IPlayerInputHandler> pcInputHandler;
    std::shared_ptr<const engine::AnimatorController> mobileAnimator;
    std::shared_ptr<const engine::AnimatorController> pcAnimator;
    engine::Ref<PlayerAnimationEventDispatcher> animationEventDispatcher;
    engine::Ref<PlayerAttacksManager> attackManager;
    // Most summoned ghost allies at once.
    int GhostSummonLimit = 2;
    // The passive abilities on the hero, which upgrades look up by exact class.
    std::vector<engine::Ref<Ability>> abilities;
    engine::Ref<engine::GameObject> selectionCircleDecal;

    template <class T>
    T* GetAbility() const {
        return AbilityExtensions::GetAbility<T>(abilities);
    }

    TargetingModuleBase* ActiveTargetingModule() const;
    IPlayerInputHandler* ActiveInputHandler() const;
    // Regions swap the handler in use; none clears it.
    void SetActiveInputHandler(IPlayerInputHandler* handler);
    GameplayType gameplayType() const { return _gameplayType; }

    // Called by the input handlers.
    void InvokeMelee();
    void InvokeRanged();
    void InvokeAlternate();
    void InvokeSpecial();
    bool SkillShotAvailable();
    bool AlternateAvailable(int numberOfQueuedAlternates);
    void ControlSchemeChanged(ControlScheme scheme);
    float GetCurrentMovementSpeed() override;
    // The current speed over the movement-speed stat.
    float NormalizedMoveSpeed();
    float GetRotationSpeed() override;

    // Called by the weapons.
    void DamageDone(const std::shared_ptr<Damage>& damageDone);
    void RecoverEnergy(float energyAmount);
    void AddActiveBullet(Bullet& bullet);
    void RemoveActiveBullet(Bullet& bullet);
    const std::vector<engine::Ref<Bullet>>& ActiveBullets() const { return _activeBullets; }
    // The active ranged weapon's reach; without one, the active sword's.
    float MaxRange();
    float GetMeleeSpeedMultiplier() override { return meleeAttackSpeed.currentValue(); }
    float GetRangedSpeedMultiplier() override { return rangedAttackSpeed.currentValue(); }
    float GetAlternateSpeedMultiplier() override { return meleeAttackSpeed.currentValue(); }

    // Adds to the player state's coins the collection with the extra earnings, rounded half to even.
    void CollectCoins(int coinsAmount);
    // Back from death: the caller restores the hit points.
    void Revive();
    // Nothing when the active module is none or destroyed.
    void ChangeTargetingModule(TargetingModuleBase* newTargeingModule);
    void OnRotationLockChange(bool locked) { SetRotationLock(locked); }
    void OnMovementLockChange(bool locked) { SetMovementLock(locked); }

    // The distance the focus enemy is expected to gain: its remaining knockback, the knockback of the live
    // bullets about to hit it, less what it walks in the module's enemyMovementTime.
    float CalculateAdditionalTargetDistance();

    // The saved run: the stat modifiers in a fixed order (energy ones only until the maximum passes 300), the
    // owned upgrades activated again, then the saved points when they are above 0.
    void OnPersistantSaveLoaded(const PersistantSaveData& data);
    // The saved pose, and the camera snapped to it.
    void OnSceneSaveLoaded(const SceneSaveData& data);

    // Combat stays on while an enemy is within 20 units.
    void SetInCombat(bool value) override;
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) override;
    void HookToAnimationEvents() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    CharacterStat& MeleePower() override { return meleePower; }
    CharacterStat& RangedPower() override { return rangedPower; }
    CharacterStat& SpecialPower() override { return specialPower; }
    CharacterStat& XpMultiplier() override { return xpMultiplier; }
    CharacterStat& HeartCollectableDropRate() override { return heartCollectableDropRate; }
    CharacterStat& CoinsColletableDropRate() override { return coinsColletableDropRate; }

    static int TakeDamageTrigger();
    static void Reflect(engine::Fields<PlayerCharacter>& fields);

private:
    void UpdatePC();
    void UpdateMobile();
    float UpdateMoveSpeed();
    void Listen(bool listen);
    void OnGameplayIsPaused(const EventParam&);
    void OnGameplayIsUnpaused(const EventParam&);
    void OnGoingToNextLevel(const EventParam&);
    static void Enable(engine::Component* component);

    engine::Ref<TargetingModuleBase> activeTargetingModule_;
    engine::Ref<engine::Component> activeInputHandler_;
    std::vector<engine::Ref<Bullet>> _activeBullets;
    GameplayType _gameplayType = GameplayType::MOBILE;
};

}  // namespace gloam
