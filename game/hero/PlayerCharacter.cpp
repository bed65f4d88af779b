/*
 * Runs the hero from scene start through revival. Start picks the targeting module, input handler
 * and animator controller for the gameplay type and subscribes to game and save events. Update
 * then passes the relative speed to the animator and, on the touch path, chooses an attack from
 * stick, focus and range. Attacks go out through the attack manager, while damage, energy and live
 * bullets are reported back here, and those bullets feed the forecast of the focus enemy's
 * distance. Loading a save adds modifiers, then activates upgrades, then sets the saved points.
 */
#include "game/hero/PlayerCharacter.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/combat/Bullet.h"
#include "game/combat/CombatUtility.h"
#include "game/combat/Pushback.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/AnimatorHashCache.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/hero/TargetingModulePlayer.h"
#include "game/hero/UserAlternateAttack.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/hero/UserRangedAttack.h"
#include "game/hero/UserSpecialAttack.h"
#include "game/camera/CameraMovement.h"
#include "game/levels/LevelController.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradeMeleePowerSlash.h"
#include "game/progression/UpgradeSystem.h"

namespace gloam {
namespace {

constexpr int kCombatLayerMask = 256;
constexpr int kMovementState = engine::HashAnimatorName("Movement");
constexpr float kMovingThreshold = 0.01f;

// Falls back to 1 without a player state or without the upgrade, so the base then leaves the
// animation speed unscaled.
float MeleeSpeedFromUpgrades() {
    PlayerState* state = PlayerState::Instance().Get();
    if (state == nullptr) return 1.0f;
    auto powerSlash = UpgradeExtensions::GetUpgrade<UpgradeMeleePowerSlash>(state->activeUpgrades);
    return powerSlash != nullptr ? powerSlash->CurrentLevel().animationSlowDownMultiplier : 1.0f;
}

}  // namespace

int PlayerCharacter::TakeDamageTrigger() { return AnimatorHashCache::ANIMATOR_TAKE_DAMAGE; }

TargetingModuleBase* PlayerCharacter::ActiveTargetingModule() const { return activeTargetingModule_.Get(); }

IPlayerInputHandler* PlayerCharacter::ActiveInputHandler() const {
    return dynamic_cast<IPlayerInputHandler*>(activeInputHandler_.Get());
}

// The reference holds a Component, so the interface pointer is cast across to it. Null, or a
// handler that is no Component, is stored as none.
void PlayerCharacter::SetActiveInputHandler(IPlayerInputHandler* handler) {
    activeInputHandler_ = dynamic_cast<engine::Component*>(handler);
}

void PlayerCharacter::Enable(engine::Component* component) {
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component)) behaviour->SetEnabled(true);
}

void PlayerCharacter::Start() {
    Character::Start();
    energyPoints.SetCurrentValue(energyPoints.currentValue());
    // Both attack-speed bases are overwritten here, so a base loaded with the scene does not
    // survive the start.
    meleeAttackSpeed.baseValue = MeleeSpeedFromUpgrades();
    meleeAttackSpeed.OnAfterLoad();
    rangedAttackSpeed.baseValue = 1.0f;
    rangedAttackSpeed.OnAfterLoad();
    // Read once and kept: Update branches on this stored value, not on the level controller.
    _gameplayType = LevelController::CurrentGameplayType();
    const bool mobile = _gameplayType == GameplayType::MOBILE;
    // The gamepad module is not a candidate here; it comes in through ControlSchemeChanged.
    activeTargetingModule_ = mobile ? targetingModuleMobile : targetingModuleKeyboard;
    IPlayerInputHandler* handler = mobile ? mobileInputHandler.type() : pcInputHandler.type();
    SetActiveInputHandler(handler);
    const auto& controller = mobile ? mobileAnimator : pcAnimator;
    if (engine::Animator* heroAnimator = animator.Get(); heroAnimator != nullptr && controller != nullptr) {
        heroAnimator->SetRuntimeAnimatorController(controller);
    }
    Enable(activeTargetingModule_.Get());
    Enable(activeInputHandler_.Get());
    _activeBullets.clear();
    // Done before the save handlers are subscribed, because OnPersistantSaveLoaded walks the
    // manager's weapon lists.
    if (PlayerAttacksManager* manager = attackManager.Get()) manager->SetupAttacks();
    Listen(true);
    if (SaveSystem* saves = SaveSystem::Instance().Get()) {
        saves->onPersistantSaveLoaded.Subscribe(Handler<const PersistantSaveData&>::Bind(*this, &PlayerCharacter::OnPersistantSaveLoaded));
        saves->onSceneSaveLoaded.Subscribe(Handler<const SceneSaveData&>::Bind(*this, &PlayerCharacter::OnSceneSaveLoaded));
    }
}

namespace {

void AddAll(CharacterStat& stat, const PersistantSaveData::Modifiers& modifiers) {
    for (const auto& modifier : modifiers) {
        if (modifier != nullptr) stat.AddModifier(modifier);
    }
}

// Every weapon gets the whole list, so 3 weapons and 2 modifiers make 6 additions. Null modifiers
// are skipped, but the weapon pointers are used unchecked and must not be null.
template <class Weapon>
void AddToEach(const std::vector<Weapon*>& weapons, const PersistantSaveData::Modifiers& modifiers) {
    for (Weapon* weapon : weapons) AddAll(weapon->criticalChance, modifiers);
}

}  // namespace

void PlayerCharacter::OnPersistantSaveLoaded(const PersistantSaveData& data) {
    for (const auto& modifier : data.maxHealthModifiers) {
        if (modifier == nullptr) continue;
        // The current points rise by whatever the maximum gains, which keeps the missing health
        // the same: at 60 of 100, a modifier worth 20 gives 80 of 120.
        const float before = hitPoints.maxValue();
        hitPoints.AddModifier(modifier);
        hitPoints.SetCurrentValue(hitPoints.currentValue() + (hitPoints.maxValue() - before));
    }
    // The limit is tested after each addition and is strict, so a maximum of exactly 300 still
    // takes one more modifier and the result can end above 300. Unlike the health loop, this one
    // does not set the current energy.
    for (const auto& modifier : data.energyModifiers) {
        if (modifier == nullptr) continue;
        energyPoints.AddModifier(modifier);
        // Past 300 the rest are dropped: four raises of 100 on 100 keep three.
        if (energyPoints.maxValue() > kMaxEnergyFromModifiers) break;
    }
    AddAll(energyRecovery, data.energyRecoverRateModifiers);
    AddAll(movementSpeed, data.movementSpeedModifiers);
    AddAll(armorPoints, data.armorModifiers);
    AddAll(evasionChance, data.evasionChanceModifiers);
    AddAll(pickupRangeMultiplier, data.pickupRangeModifiers);
    AddAll(xpMultiplier, data.xpMultiplierModifiers);
    AddAll(heartCollectableDropRate, data.heartCollectableDropRateModifiers);
    AddAll(coinsColletableDropRate, data.coinsCollectableDropRateModifiers);
    AddAll(meleePower, data.meleePowerModifiers);
    AddAll(rangedPower, data.rangedPowerModifiers);
    AddAll(specialPower, data.specialPowerModifiers);
    // Critical chance sits on the weapons and not on the hero, so its modifiers go to all weapons
    // of a kind, not just to the active one.
    if (PlayerAttacksManager* manager = attackManager.Get()) {
        AddToEach(manager->GetAllMeleeAttacks(), data.meleeCritModifiers);
        AddToEach(manager->GetAllRangedAttacks(), data.rangedCritModifiers);
        AddToEach(manager->GetAllAlternateAttacks(), data.alternateCritModifiers);
        AddToEach(manager->GetAllSpecialAttacks(), data.specialCritModifiers);
    }
    AddAll(rangedAttackSpeed, data.rangedAttackSpeedModifiers);
    // Sent once the saved modifiers are in the stats but before the owned upgrades are activated.
    EventManager::TriggerEvent(EventManager::PlayerCharacterModifiersLoaded, EventParam(&gameObject(), {}));
    for (const auto& upgrade : data.activeUpgrades) {
        if (upgrade != nullptr) upgrade->Activate();
    }
    if (UpgradeSystem* upgrades = UpgradeSystem::Instance().Get()) upgrades->UpdateRoomStartBonus();
    // Comes last so that the saved points replace what the steps above left behind. If the health
    // loop ended at 80, a saved 45 sets 45, while a saved 0 counts as no value and the 80 stays.
    if (data.currentHitPoints > 0.0f) hitPoints.SetCurrentValue(data.currentHitPoints);
    if (data.currentEnergyPoints > 0.0f) energyPoints.SetCurrentValue(data.currentEnergyPoints);
}

void PlayerCharacter::OnSceneSaveLoaded(const SceneSaveData& data) {
    engine::NavMeshAgent* navAgent = Agent();
    // Warp relocates the agent together with the hero. The position is written directly only when
    // there is no agent, it is not active, or Warp reports failure.
    if (navAgent == nullptr || !navAgent->isActiveAndEnabled() || !navAgent->Warp(data.position)) {
        transform().SetPosition(data.position);
    }
    transform().SetRotation(data.rotation);
    // Must follow the new position and rotation, or the camera would snap to the old pose.
    if (CameraMovement* rig = engine::FindObjectOfType<CameraMovement>()) rig->Snap();
}

void PlayerCharacter::OnDestroy() { Listen(false); }

// Builds the same three handlers for both directions. Removal works only if a fresh bind of the
// same object and method equals the one registered earlier, so an event added to one branch
// belongs in the other too.
void PlayerCharacter::Listen(bool listen) {
    auto paused = EventHandler::Bind(*this, &PlayerCharacter::OnGameplayIsPaused);
    auto unpaused = EventHandler::Bind(*this, &PlayerCharacter::OnGameplayIsUnpaused);
    auto nextLevel = EventHandler::Bind(*this, &PlayerCharacter::OnGoingToNextLevel);
    if (listen) {
        EventManager::StartListening(EventManager::OnGameplayIsPaused, paused);
        EventManager::StartListening(EventManager::OnGameplayIsUnpaused, unpaused);
        EventManager::StartListening(EventManager::OnGoingToNextLevel, nextLevel);
    } else {
        EventManager::StopListening(EventManager::OnGameplayIsPaused, paused);
        EventManager::StopListening(EventManager::OnGameplayIsUnpaused, unpaused);
        EventManager::StopListening(EventManager::OnGoingToNextLevel, nextLevel);
    }
}

// The room-clear bonuses of the owned upgrades, before the hand-over to the next level is saved.
void PlayerCharacter::OnGoingToNextLevel(const EventParam&) {
    if (UpgradeSystem* upgrades = UpgradeSystem::Instance().Get()) upgrades->UpdateRoomClearBonus();
}

void PlayerCharacter::OnGameplayIsPaused(const EventParam&) {
    if (engine::Animator* heroAnimator = animator.Get()) heroAnimator->SetEnabled(false);
}

void PlayerCharacter::OnGameplayIsUnpaused(const EventParam&) {
    if (engine::Animator* heroAnimator = animator.Get()) heroAnimator->SetEnabled(true);
}

void PlayerCharacter::HookToAnimationEvents() {
    PlayerAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    if (dispatcher == nullptr) return;
    dispatcher->onRotationLockDelegate.Add(Handler<bool>::Bind(*this, &PlayerCharacter::OnRotationLockChange));
    dispatcher->onMovementLockDelegate.Add(Handler<bool>::Bind(*this, &PlayerCharacter::OnMovementLockChange));
}

void PlayerCharacter::Update() {
    Character::Update();
    if (_gameplayType == GameplayType::PC) {
        UpdatePC();
    } else {
        UpdateMobile();
    }
}

// Gives the share of the movement-speed stat in use, so 3 of 6 is 0.5, and returns the number the
// animator received so that UpdateMobile judges by the same one. A stat of 0 or less yields 0
// instead of a division by zero. The ratio is not capped at 1.
float PlayerCharacter::UpdateMoveSpeed() {
    const float maxSpeed = movementSpeed.currentValue();
    const float s = maxSpeed > 0.0f ? GetCurrentMovementSpeed() / maxSpeed : 0.0f;
    if (engine::Animator* heroAnimator = animator.Get()) heroAnimator->SetFloat(AnimatorHashCache::ANIMATOR_MOVE_SPEED, s);
    PlayMovementParticles(s >= kMovingThreshold);
    return s;
}

void PlayerCharacter::UpdatePC() { UpdateMoveSpeed(); }

// Tries at most one attack per frame, in a fixed priority: moving cancels, a held stick asks for
// the special, a buffered tap for the alternate, then melee if the focus is in reach, and ranged
// otherwise. Each case that applies ends the frame, so reordering them changes what wins.
void PlayerCharacter::UpdateMobile() {
    const float s = UpdateMoveSpeed();
    IPlayerInputHandler* handler = ActiveInputHandler();
    PlayerAttacksManager* manager = attackManager.Get();
    if (handler == nullptr || manager == nullptr) return;
    // Both conditions are needed: a stick in MOVE with a ratio of 0.005 does not cancel, and
    // neither does leftover speed once the stick has left MOVE.
    if (s > kMovingThreshold && handler->joystickState() == JoystickState::MOVE) {
        manager->TryCancelAttack(nullptr);
        return;
    }
    TargetingModuleBase* module = ActiveTargetingModule();
    std::shared_ptr<TargetingModuleBase::Focus> focus = module != nullptr ? module->CurrentFocus() : nullptr;
    engine::GameObject* focusObject = focus != nullptr ? focus->FocusObject() : nullptr;
    UserMeleeAttack* melee = manager->GetActiveMelee();
    const float extra = CalculateAdditionalTargetDistance();
    // Stays 0 without a focus, which passes the facing test below for any positive limit, so a tap
    // can start the alternate with no target.
    float angle = 0.0f;
    bool inMeleeRange = false;
    if (focusObject != nullptr) {
        engine::Vector3 toFocus = focusObject->transform().position() - transform().position();
        // Height is dropped so that an enemy on higher or lower ground does not count as being off
        // to the side.
        toFocus.y = 0.0f;
        angle = engine::Vector3::Angle(transform().forward(), toFocus);
        // Judges the expected distance, not the present one: a focus at 2.5 with 0.6 extra makes
        // 3.1, which is out of reach for a range of 3. The flag is true only with a melee weapon
        // and a focus, which the melee branch below relies on.
        inMeleeRange = melee != nullptr && extra + focus->FocusDistance < melee->MeleeRange();
    }
    // Stands before the facing test, so the special needs neither a focus nor the right direction.
    if (handler->joystickState() == JoystickState::HOLD) {
        manager->TryInvokeAttack(AttackType::Special);
        return;
    }
    // Without a module the limit is 0, and since 0 < 0 is false, nothing past this test runs. The
    // limit itself is excluded: an angle of 30 fails a limit of 30.
    const float limit = module != nullptr ? module->maxTargetingAngleOffset : 0.0f;
    if (!(angle < limit)) return;
    if (handler->TapBuffer() >= 1) {
        // The handler is told only when the manager accepted the attack. Accepted or not, the
        // frame ends here, so a buffered tap holds back melee and ranged.
        if (manager->TryInvokeAttack(AttackType::Alternate)) handler->AlternateAttack();
        return;
    }
    // A disarmed melee weapon falls through to the ranged attack even when the enemy is within its
    // reach.
    if (inMeleeRange && !melee->disarmed) {
        manager->TryInvokeAttack(AttackType::Melee);
    } else if (focusObject != nullptr) {
        manager->TryInvokeAttack(AttackType::Ranged, focusObject);
    }
}

float PlayerCharacter::CalculateAdditionalTargetDistance() {
    TargetingModuleBase* module = ActiveTargetingModule();
    std::shared_ptr<TargetingModuleBase::Focus> focus = module != nullptr ? module->CurrentFocus() : nullptr;
    engine::GameObject* focusObject = focus != nullptr ? focus->FocusObject() : nullptr;
    Character* enemy = focusObject != nullptr ? TargetingModulePlayer::EnemyOf(*focusObject) : nullptr;
    Pushback* pushback = enemy != nullptr ? focusObject->GetComponent<Pushback>() : nullptr;
    // No module, no focus, a focus that is no enemy, or an enemy without Pushback all end here
    // with exactly 0, without the 0.1 margin added below. Past this line module and enemy are
    // known to be set.
    if (pushback == nullptr) return 0.0f;
    float d = enemy->GetRemainingPushbackDistance();
    for (const auto& live : _activeBullets) {
        Bullet* bullet = live.Get();
        // Bullets that are gone, or not predicted to hit the focus within targetingCheckTime, add
        // nothing.
        if (bullet == nullptr || !bullet->CheckIfWillHit(*focusObject, targetingCheckTime, targetingCheckMask)) continue;
        d += Pushback::GetHypoteticDistance(bullet->GetPushbackData(), pushback->pushbackForce,
                                            static_cast<float>(pushback->pushbackFrames));
    }
    const engine::NavMeshAgent* enemyAgent = enemy->Agent();
    // Uses the speed without its direction, so a walking enemy counts as coming closer. With 1.0
    // of knockback left, 0.5 from a bullet and a speed of 2 over 0.2 seconds, the result is 1.5 -
    // 0.4 + 0.1 = 1.2. It turns negative when the walk outweighs the knockback.
    const float walked = enemyAgent != nullptr ? enemyAgent->velocity().magnitude() * module->enemyMovementTime : 0.0f;
    return d - walked + 0.1f;
}

void PlayerCharacter::InvokeMelee() {
    if (PlayerAttacksManager* manager = attackManager.Get()) manager->TryInvokeAttack(AttackType::Melee);
}

void PlayerCharacter::InvokeAlternate() {
    if (PlayerAttacksManager* manager = attackManager.Get()) manager->TryInvokeAttack(AttackType::Alternate);
}

void PlayerCharacter::InvokeSpecial() {
    if (PlayerAttacksManager* manager = attackManager.Get()) manager->TryInvokeAttack(AttackType::Special);
}

// Applies no facing or distance test, unlike the touch path, and still tries the attack with a
// null target when there is no focus.
void PlayerCharacter::InvokeRanged() {
    PlayerAttacksManager* manager = attackManager.Get();
    if (manager == nullptr) return;
    TargetingModuleBase* module = ActiveTargetingModule();
    std::shared_ptr<TargetingModuleBase::Focus> focus = module != nullptr ? module->CurrentFocus() : nullptr;
    manager->TryInvokeAttack(AttackType::Ranged, focus != nullptr ? focus->FocusObject() : nullptr);
}

// Only compares and spends nothing; having exactly the needed energy is enough.
bool PlayerCharacter::SkillShotAvailable() {
    PlayerAttacksManager* manager = attackManager.Get();
    UserAttack* special = manager != nullptr ? manager->GetActiveAttackByType(AttackType::Special) : nullptr;
    return special != nullptr && special->EnergyNeeded() <= energyPoints.currentValue();
}

bool PlayerCharacter::AlternateAvailable(int numberOfQueuedAlternates) {
    PlayerAttacksManager* manager = attackManager.Get();
    UserAttack* alternate = manager != nullptr ? manager->GetActiveAttackByType(AttackType::Alternate) : nullptr;
    if (alternate == nullptr) return false;
    // A weapon that does not skip on missing resources is available at any energy. For the others
    // the whole queue must be affordable: at a cost of 20, three queued alternates need 60, and 59
    // is refused.
    if (!alternate->SkipIfNoResources()) return true;
    return energyPoints.currentValue() >= alternate->EnergyNeeded() * static_cast<float>(numberOfQueuedAlternates);
}

// Every scheme other than Gamepad selects the keyboard module.
void PlayerCharacter::ControlSchemeChanged(ControlScheme scheme) {
    ChangeTargetingModule(scheme == ControlScheme::Gamepad ? targetingModuleGamepad.Get() : targetingModuleKeyboard.Get());
}

void PlayerCharacter::ChangeTargetingModule(TargetingModuleBase* newTargeingModule) {
    TargetingModuleBase* active = ActiveTargetingModule();
    if (active == nullptr || active->isDestroyed()) return;
    // The old module goes off before the new one goes on. In this order, passing the module
    // already active leaves it enabled; the reverse would leave it off. Passing null ends with no
    // active module, after which further calls return at the check above.
    active->SetEnabled(false);
    if (newTargeingModule != nullptr) newTargeingModule->SetEnabled(true);
    activeTargetingModule_ = newTargeingModule;
}

float PlayerCharacter::GetCurrentMovementSpeed() {
    IPlayerInputHandler* handler = ActiveInputHandler();
    return handler != nullptr ? handler->GetCurrentSpeed() : 0.0f;
}

// Same ratio as UpdateMoveSpeed, but without touching the animator or the particles, so it can be
// asked at any time.
float PlayerCharacter::NormalizedMoveSpeed() {
    const float maxSpeed = movementSpeed.currentValue();
    return maxSpeed > 0.0f ? GetCurrentMovementSpeed() / maxSpeed : 0.0f;
}

float PlayerCharacter::GetRotationSpeed() {
    IPlayerInputHandler* handler = ActiveInputHandler();
    return rotationSpeed * (handler != nullptr ? handler->GetRotationSpeedModifier() : 1.0f);
}

void PlayerCharacter::DamageDone(const std::shared_ptr<Damage>& damageDone) {
    EventManager::TriggerEvent(EventManager::PlayerDamageInflicted, EventParam(&gameObject(), {}, damageDone));
}

void PlayerCharacter::RecoverEnergy(float energyAmount) {
    energyPoints.SetCurrentValue(energyPoints.currentValue() + energyAmount);
}

// The bullet leaves the list through its own disabled event, so the list stays limited to bullets
// that still matter for the distance forecast.
void PlayerCharacter::AddActiveBullet(Bullet& bullet) {
    bullet.OnBulletDisabled.Add(Handler<Bullet&>::Bind(*this, &PlayerCharacter::RemoveActiveBullet));
    _activeBullets.emplace_back(&bullet);
}

void PlayerCharacter::RemoveActiveBullet(Bullet& bullet) {
    // This can run from the very event it unsubscribes from, so the event has to allow removal
    // during its call. Without the removal, a bullet registered again could carry two handlers.
    bullet.OnBulletDisabled.Remove(Handler<Bullet&>::Bind(*this, &PlayerCharacter::RemoveActiveBullet));
    std::erase_if(_activeBullets, [&bullet](const engine::Ref<Bullet>& live) { return live.Get() == &bullet; });
}

float PlayerCharacter::MaxRange() {
    PlayerAttacksManager* manager = attackManager.Get();
    if (manager == nullptr) return 0.0f;
    if (UserRangedAttack* ranged = manager->GetActiveRanged()) return ranged->MaxRange;
    if (UserMeleeAttack* melee = manager->GetActiveMelee()) return melee->GetMaxRange();
    return 0.0f;
}

void PlayerCharacter::CollectCoins(int coinsAmount) {
    PlayerState* state = PlayerState::Instance().Get();
    if (state == nullptr) return;
    // The extra is a flat amount per call, not a factor, and is added before rounding: 3 coins
    // with 1.5 extra make 4.5, which becomes 4, while 4 coins make 5.5 and become 6.
    state->Coins.Add(static_cast<int>(std::nearbyint(extraCoinEarnings.currentValue() + static_cast<float>(coinsAmount))));
}

void PlayerCharacter::Revive() {
    // Bullets from before the death no longer count in the distance forecast. One still in flight
    // keeps its handler, and its later removal simply finds no entry.
    _activeBullets.clear();
    ClearDeathState();
    if (engine::Animator* heroAnimator = animator.Get()) heroAnimator->Play(kMovementState);
    if (engine::NavMeshAgent* navAgent = Agent()) navAgent->SetEnabled(true);
    if (engine::NavMeshObstacle* navObstacle = obstacle.Get()) navObstacle->SetEnabled(true);
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) collider->SetEnabled(true);
}

void PlayerCharacter::SetInCombat(bool value) {
    // The enemy search runs only for a request to leave combat. With an enemy near, the present
    // state is kept, so a hero who is out of combat is not pulled in by it.
    if (!value && CombatUtility::HasAnyUnitsInRadius<IEnemy>(transform().position(), kCombatRadius, kCombatLayerMask)) {
        // Renews the combat timer without touching the flag.
        Character::SetInCombat(InCombat());
        return;
    }
    // Only a real change is announced, so repeated calls with the same value send nothing. The
    // event goes out before the base class receives the new value.
    if (value != InCombat()) {
        EventManager::TriggerEvent(value ? EventManager::PlayerCharacterEntersCombat : EventManager::PlayerCharacterExitsCombat,
                                   EventParam(&gameObject(), {}));
    }
    Character::SetInCombat(value);
}

void PlayerCharacter::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) {
    // Also for a hit the pipeline ignores, but never on a dead hero, whose death clip must stay.
    const bool trigger = dmg != nullptr && dmg->TriggerTakeDamageAnimation && !IsDead();
    // Hands dmg over by move, which is why the trigger flag had to be worked out first.
    Character::TakeDamage(std::move(dmg), pushbackData, xpGainMultiplier);
    if (engine::Animator* heroAnimator = animator.Get(); trigger && heroAnimator != nullptr) {
        heroAnimator->SetTrigger(AnimatorHashCache::ANIMATOR_TAKE_DAMAGE);
    }
}

// The active module, active handler, live bullets and gameplay type are not listed, as they are
// runtime state that Start sets up.
void PlayerCharacter::Reflect(engine::Fields<PlayerCharacter>& fields) {
    fields.Base<Character>();
    fields.Field("targetingCheckMask", &PlayerCharacter::targetingCheckMask);
    fields.Field("targetingCheckTime", &PlayerCharacter::targetingCheckTime);
    fields.Field("targetingModuleMobile", &PlayerCharacter::targetingModuleMobile);
    fields.Field("targetingModuleKeyboard", &PlayerCharacter::targetingModuleKeyboard);
    fields.Field("targetingModuleGamepad", &PlayerCharacter::targetingModuleGamepad);
    fields.Field("meleeAttackSpeed", &PlayerCharacter::meleeAttackSpeed);
    fields.Field("rangedAttackSpeed", &PlayerCharacter::rangedAttackSpeed);
    fields.Field("criticalHitMultiplier", &PlayerCharacter::criticalHitMultiplier);
    fields.Field("energyRecovery", &PlayerCharacter::energyRecovery);
    fields.Field("energyPoints", &PlayerCharacter::energyPoints);
    fields.Field("rangedPower", &PlayerCharacter::rangedPower);
    fields.Field("meleePower", &PlayerCharacter::meleePower);
    fields.Field("specialPower", &PlayerCharacter::specialPower);
    fields.Field("healingRate", &PlayerCharacter::healingRate);
    fields.Field("pickupRangeMultiplier", &PlayerCharacter::pickupRangeMultiplier);
    fields.Field("xpMultiplier", &PlayerCharacter::xpMultiplier);
    fields.Field("extraCoinEarnings", &PlayerCharacter::extraCoinEarnings);
    fields.Field("heartCollectableDropRate", &PlayerCharacter::heartCollectableDropRate);
    fields.Field("coinsColletableDropRate", &PlayerCharacter::coinsColletableDropRate);
    fields.Field("mobileInputHandler", &PlayerCharacter::mobileInputHandler);
    fields.Field("pcInputHandler", &PlayerCharacter::pcInputHandler);
    fields.Field("mobileAnimator", &PlayerCharacter::mobileAnimator);
    fields.Field("pcAnimator", &PlayerCharacter::pcAnimator);
    fields.Field("animationEventDispatcher", &PlayerCharacter::animationEventDispatcher);
    fields.Field("attackManager", &PlayerCharacter::attackManager);
    fields.Field("GhostSummonLimit", &PlayerCharacter::GhostSummonLimit);
    fields.Field("abilities", &PlayerCharacter::abilities);
    fields.Field("selectionCircleDecal", &PlayerCharacter::selectionCircleDecal);
}

}  // namespace gloam
