/*
 * Drives an enemy from spawn to removal by tying a state machine, the hero's position and game
 * events together. Awake finds the hero and starts listening, Start puts the enemy on the
 * navigation mesh and has the subclass build its states, and Update ticks those states and then
 * measures distance and sight for the next tick. Two flags hold the machine back: IsPaused, which
 * events switch on and off, and machineBroken_, which nothing here resets. Event handlers mostly
 * just move IsPaused or put the enemy in combat, and OnDestroy undoes the subscriptions that were
 * made.
 */
#include "game/enemies/EnemyCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/MoveState.h"
#include "game/enemies/StayState.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/levels/LevelController.h"

namespace gloam {
namespace {

// Hashed at compile time, so the SetFloat call in every Update passes an int instead of a string.
constexpr int kMoveSpeed = engine::Animator::StringToHash("MoveSpeed");

// Subscribing and unsubscribing both build their handler here from the same object and method, so
// a removal names exactly what was added.
EventHandler Bound(EnemyCharacter& enemy, void (EnemyCharacter::*method)(const EventParam&)) {
    return EventHandler::Bind(enemy, method);
}

}  // namespace

bool EnemyCharacter::LevelIsActive() {
    // A scene without level life (a test arena, a showcase) lets its enemies run.
    LevelController* level = LevelController::Instance().Get();
    return level == nullptr || level->IsLevelActive();
}

void EnemyCharacter::Awake() {
    // aggressiveProbability is a percentage: at 30, a roll of 29 gives Aggressive and a roll of 30
    // gives Passive.
    EnemyTendency = UtilityFunctions::NextInt(100) >= aggressiveProbability ? Tendency::Passive : Tendency::Aggressive;
    if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) {
        Player = hero;
        UserCharacter = hero->GetComponent<PlayerCharacter>();
        if (auto* heroAgent = hero->GetComponent<engine::NavMeshAgent>()) _playerHeight = heroAgent->height;
    }
    // Taken before Start snaps the enemy to the navigation mesh, so this is the position it was
    // placed at, not the snapped one.
    SpawnPoint = transform().position();
    // The machine may start paused here; OnGameplayLoopStarted asks the same question again once
    // the loop begins.
    StateMachine.IsPaused = !LevelIsActive();
    EventManager::StartListening(EventManager::GameplayLoopStarted, Bound(*this, &EnemyCharacter::OnGameplayLoopStarted));
    decalChanger = GetComponentInChildren<DecalChanger>(true);
    EventManager::StartListening(EventManager::EnemyFocused, Bound(*this, &EnemyCharacter::OnEnemyFocused));
    listensToLoop_ = true;
}

void EnemyCharacter::Start() {
    Character::Start();
    SnapToNavMesh();
    try {
        SetupStateMachine();
    } catch (const SetupNotImplemented& e) {
        // Returning here skips the hooks to other enemies and PostStart, so a subclass cannot
        // count on PostStart having run.
        BreakMachine();
        GRLogger::Warning(DebugName() + ": " + e.what());
        return;
    } catch (...) {
        BreakMachine();
        throw;
    }
    // Tested after SetupStateMachine, so a subclass may still raise the flag while it builds its
    // states. AdditionalSetup clears both the flag and the pause.
    if (AdditionalSetupNeeded) StateMachine.IsPaused = true;
    HookToOtherEnemyEvents();
    // Measured once before PostStart, which would otherwise see the initial distance of -1.
    UpdateDistanceAndSight();
    PostStart();
}

// The enemy stands harmless: nothing half-built is ever ticked.
void EnemyCharacter::BreakMachine() {
    // The pause alone would not hold, because OnGameplayLoopStarted can lift it. Update therefore
    // checks this flag before it reaches Tick.
    machineBroken_ = true;
    StateMachine.IsPaused = true;
}

void EnemyCharacter::SnapToNavMesh() {
    engine::NavMeshAgent* navAgent = Agent();
    if (navAgent == nullptr) return;
    MakeObstacle(false, true);
    engine::NavMeshHit hit;
    // The search reaches twice the agent's height: an agent 2 units tall can be moved to mesh up
    // to 4 units away. With no mesh in reach the enemy stays where it is.
    if (engine::NavMesh::SamplePosition(transform().position(), hit, 2.0f * AgentHeight(), engine::NavMesh::AllAreas)) {
        navAgent->Warp(hit.position);
    }
    MakeObstacle(true, true);
}

void EnemyCharacter::Update() {
    Character::Update();
    if (IsDead()) return;
    if (machineBroken_) {
        // It stands harmless, but still sees the hero and can be put in combat.
        UpdateDistanceAndSight();
        return;
    }
    try {
        StateMachine.Tick();
    } catch (...) {
        // A state that fails while running (a patrol left without points) leaves the enemy harmless too.
        machineBroken_ = true;
        // Rethrown so the caller still learns of the failure; from the next Update on, the broken
        // branch above is taken.
        throw;
    }
    const float speed = GetCurrentMovementSpeed();
    if (engine::Animator* controller = animator.Get()) controller->SetFloat(kMoveSpeed, speed);
    // The speed is a fraction of full speed, so particles start at one hundredth of it, whatever
    // the enemy's own pace.
    PlayMovementParticles(speed >= 0.01f);
    // Runs after Tick, so the states decide on the values measured at the end of the previous
    // frame, or in Start on the first one.
    UpdateDistanceAndSight();
}

void EnemyCharacter::OnDestroy() {
    // Each group of listeners has its own flag, because an enemy destroyed before Start, or whose
    // set-up failed, holds only the first group or none.
    if (listensToLoop_) {
        EventManager::StopListening(EventManager::GameplayLoopStarted, Bound(*this, &EnemyCharacter::OnGameplayLoopStarted));
        EventManager::StopListening(EventManager::EnemyFocused, Bound(*this, &EnemyCharacter::OnEnemyFocused));
    }
    if (hookedToOthers_) UnhookOtherEnemyEvents();
    if (EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get()) dispatcher->ClearAll();
}

void EnemyCharacter::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData,
                                float xpGainMultiplier) {
    // dmg is passed as a copy rather than moved, since the next line still reads it. It must not
    // be null.
    Character::TakeDamage(dmg, pushbackData, xpGainMultiplier);
    DamageTaken = dmg->TriggerTakeDamageAnimation;
}

float EnemyCharacter::GetCurrentMovementSpeed() {
    const float full = movementSpeed.currentValue();
    // Keeps a zero or negative full speed out of the division below. Otherwise the result is a
    // ratio: moving at 3 with a full speed of 6 gives 0.5.
    if (full <= std::numeric_limits<float>::denorm_min()) return 0.0f;
    engine::NavMeshAgent* navAgent = Agent();
    return navAgent != nullptr ? navAgent->velocity().magnitude() / full : 0.0f;
}

void EnemyCharacter::HookToAnimationEvents() {
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    if (dispatcher == nullptr) return;
    dispatcher->onRotationLockDelegate.Add(Handler<bool>::Bind(*this, &EnemyCharacter::OnRotationLock));
    dispatcher->onMovementLockDelegate.Add(Handler<bool>::Bind(*this, &EnemyCharacter::OnMovementLock));
    dispatcher->onInvulnerableChangeDelegate.Add(Handler<bool>::Bind(*this, &EnemyCharacter::OnInvulnerableChange));
    dispatcher->onDeathDelegate.Add(Handler<>::Bind(*this, &EnemyCharacter::OnDeathEvent));
}

void EnemyCharacter::OnDeathEvent() {
    if (engine::ParticleSystem* particles = deathParticles.Get()) particles->Play();
}

// The base ignores the objects and only releases the machine. Overrides call it last because the
// next Update may tick states that need those objects.
void EnemyCharacter::AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>&) {
    AdditionalSetupNeeded = false;
    StateMachine.IsPaused = false;
}

void EnemyCharacter::At(IState& from, IState& to, gloam::StateMachine::Predicate condition) {
    if (dynamic_cast<MoveState*>(&to) == nullptr) {
        StateMachine.AddTransition(from, to, std::move(condition));
        return;
    }
    // The lock is read each time the transition is tested, not when it is added. The condition
    // runs first, so it is evaluated even while the enemy is locked.
    StateMachine.AddTransition(from, to, [this, condition = std::move(condition)] { return condition() && !MovementLock(); });
}

void EnemyCharacter::Atm(IState& from, std::vector<IState*> to, std::vector<int> probabilities,
                         gloam::StateMachine::Predicate condition) {
    // Shares match targets by index, so both lists need the same length.
    StateMachine.AddTransitionMultipleChoice(from, std::move(to), DrawShares(probabilities), std::move(condition));
}

std::vector<int> EnemyCharacter::DrawShares(const std::vector<int>& percents) {
    // A draw walks the running sum: a target whose sum does not rise is never drawn, and the first sum
    // of 100 or more takes every draw left.
    std::vector<int> shares(percents.size(), 0);
    int sum = 0;
    int reached = 0;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        sum += percents[i];
        // Clamping the running sum deals with totals over 100 and negative entries. {60, 60, 20}
        // sums to 60, 120 and 140, which gives {60, 40, 0}; {50, -20, 40} gives 50, 0 and 20
        // before the remainder is added.
        const int upper = std::clamp(sum, 0, 100);
        if (upper > reached) {
            shares[i] = upper - reached;
            reached = upper;
        }
    }
    // The last target takes whatever is missing, so {30, 30} becomes {30, 70}. An empty list stays
    // empty.
    if (!shares.empty()) shares.back() += 100 - reached;
    return shares;
}

bool EnemyCharacter::IsPlayerDead() const {
    engine::GameObject* hero = Player.Get();
    // A missing or inactive hero counts as dead. A false result therefore guarantees a hero
    // object, which lets UpdateDistanceAndSight use PlayerTransform without a null test.
    if (hero == nullptr || !hero->activeInHierarchy()) return true;
    PlayerCharacter* heroCharacter = UserCharacter.Get();
    return heroCharacter != nullptr && heroCharacter->IsDead();
}

engine::Transform* EnemyCharacter::PlayerTransform() const {
    engine::GameObject* hero = Player.Get();
    return hero != nullptr ? &hero->transform() : nullptr;
}

engine::Vector3 EnemyCharacter::BodyCentre() const {
    return transform().position() + engine::Vector3::up() * (AgentHeight() * 0.5f);
}

bool EnemyCharacter::HasLosAtPos(engine::Vector3 fromPos) const {
    engine::Transform* hero = PlayerTransform();
    if (hero == nullptr) return false;
    const engine::Vector3 heroCentre = hero->position() + engine::Vector3::up() * (_playerHeight * 0.5f);
    engine::RaycastHit hit;
    // A line that hits nothing means no sight, so lineOfSightMask must include the hero's own
    // layer as well as the obstacles that block the view.
    if (!engine::Physics::Linecast(fromPos, heroCentre, hit, lineOfSightMask)) return false;
    engine::Collider* first = hit.collider.Get();
    return first != nullptr && first->gameObject().CompareTag("Player");
}

void EnemyCharacter::RotateTowards(engine::Vector3 direction) {
    // A direction shorter than about one millionth of a unit gives no usable heading, for instance
    // when the enemy stands exactly on its target.
    if (RotationLock() || direction.sqrMagnitude() <= 1e-12f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
    // The factor is a share of the remaining turn: a rotation speed of 5 over 0.02 seconds covers
    // a tenth of it, so the turn slows as it closes in.
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), look, GetRotationSpeed() * engine::Time::deltaTime()));
}

void EnemyCharacter::UpdateDistanceAndSight() {
    if (IsPlayerDead()) {
        // The largest float keeps checks of the form "closer than" false while there is no living
        // hero.
        _distanceToPlayer = std::numeric_limits<float>::max();
        _canSeePlayer = false;
        return;
    }
    const engine::Vector3 heroPosition = PlayerTransform()->position();
    const float dt = engine::Time::deltaTime();
    // The first measurement has no earlier position and a stopped clock has no duration; both give
    // zero. A move of 0.1 units in 0.02 seconds gives 5 units per second.
    _playerVelocity = _lastPlayerPosition && dt > 0.0f ? (heroPosition - *_lastPlayerPosition) / dt : engine::Vector3::zero();
    _lastPlayerPosition = heroPosition;
    _distanceToPlayer = engine::Vector3::Distance(transform().position(), heroPosition);
    // The cheap range test comes first and spares the line cast for enemies far away.
    _canSeePlayer = _distanceToPlayer <= visibilityRange && HasLosAtPos(BodyCentre());
    // Sight only ever switches combat on here; losing sight of the hero does not end it.
    if (_canSeePlayer) SetInCombat(true);
}

void EnemyCharacter::OnGameplayLoopStarted(const EventParam&) { StateMachine.IsPaused = !LevelIsActive(); }

void EnemyCharacter::OnPlayerRevived(const EventParam&) { StateMachine.IsPaused = false; }

void EnemyCharacter::OnCharacterDeath(const EventParam& param) {
    // The first test keeps an event without an origin from matching an empty Player reference.
    if (param.EventOrigin() && param.EventOrigin() == Player) StateMachine.IsPaused = true;
}

bool EnemyCharacter::IsNearbyEnemy(const engine::GameObject* other) const {
    // The enemy itself passes at distance 0 if distanceForAggro is positive, so its own damage
    // event also puts it in combat.
    return other != nullptr && other->CompareTag("Enemy") &&
           engine::Vector3::Distance(other->transform().position(), transform().position()) < distanceForAggro;
}

void EnemyCharacter::OnCharacterTakesDamage(const EventParam& param) {
    if (IsNearbyEnemy(param.EventOrigin().Get())) SetInCombat(true);
}

void EnemyCharacter::OnCharacterEntersCombat(const EventParam& param) {
    engine::GameObject* origin = param.EventOrigin().Get();
    // Its own event is skipped, since this enemy is already the one entering combat.
    if (origin != &gameObject() && IsNearbyEnemy(origin)) SetInCombat(true);
}

void EnemyCharacter::OnEnemyFocused(const EventParam& param) {
    DecalChanger* decal = decalChanger.Get();
    if (decal == nullptr) return;
    // One event serves all listeners: the targeted enemy turns its decal on and the others turn
    // theirs off. An empty event turns off every one.
    decal->ChangeDecal(!param.IsEmpty() && param.EventTarget().Get() == &gameObject());
}

// OnDestroy calls the unhook method only when hookedToOthers_ is set, so an override that adds
// listeners must also call this base version. Each listener added here needs its counterpart
// there.
void EnemyCharacter::HookToOtherEnemyEvents() {
    EventManager::StartListening(EventManager::PlayerCharacterRevived, Bound(*this, &EnemyCharacter::OnPlayerRevived));
    EventManager::StartListening(EventManager::CharacterDeath, Bound(*this, &EnemyCharacter::OnCharacterDeath));
    EventManager::StartListening(EventManager::OnCharacterTakesDamage, Bound(*this, &EnemyCharacter::OnCharacterTakesDamage));
    EventManager::StartListening(EventManager::CharacterEntersCombat, Bound(*this, &EnemyCharacter::OnCharacterEntersCombat));
    hookedToOthers_ = true;
}

void EnemyCharacter::UnhookOtherEnemyEvents() {
    EventManager::StopListening(EventManager::PlayerCharacterRevived, Bound(*this, &EnemyCharacter::OnPlayerRevived));
    EventManager::StopListening(EventManager::CharacterDeath, Bound(*this, &EnemyCharacter::OnCharacterDeath));
    EventManager::StopListening(EventManager::OnCharacterTakesDamage, Bound(*this, &EnemyCharacter::OnCharacterTakesDamage));
    EventManager::StopListening(EventManager::CharacterEntersCombat, Bound(*this, &EnemyCharacter::OnCharacterEntersCombat));
    hookedToOthers_ = false;
}

// False whenever another kind of state is current, so it can serve directly as a transition
// condition.
bool EnemyCharacter::CurrentMoveDone() const {
    MoveState* move = CurrentAs<MoveState>();
    return move != nullptr && move->MovementDone();
}

bool EnemyCharacter::CurrentStayDone() const {
    StayState* stay = CurrentAs<StayState>();
    return stay != nullptr && stay->StayComplete();
}

// Player, SpawnPoint and EnemyTendency are left out because Awake fills them in.
void EnemyCharacter::Reflect(engine::Fields<EnemyCharacter>& fields) {
    fields.Base<Character>();
    fields.Field("animationEventDispatcher", &EnemyCharacter::animationEventDispatcher);
    fields.Field("visibilityRange", &EnemyCharacter::visibilityRange);
    fields.Field("cutoffDistance", &EnemyCharacter::cutoffDistance);
    fields.Field("stuckTimeThreshold", &EnemyCharacter::stuckTimeThreshold);
    fields.Field("stuckSpeedThreshold", &EnemyCharacter::stuckSpeedThreshold);
    fields.Field("aggressiveProbability", &EnemyCharacter::aggressiveProbability);
    fields.Field("deathParticles", &EnemyCharacter::deathParticles);
    fields.Field("characterCategory", &EnemyCharacter::characterCategory);
    fields.Field("lineOfSightMask", &EnemyCharacter::lineOfSightMask);
    fields.Field("distanceForAggro", &EnemyCharacter::distanceForAggro);
    fields.Field("characterID", &EnemyCharacter::characterID);
}

}  // namespace gloam
