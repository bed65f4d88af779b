/*
 * Runs a charge in phases: Warmup aims and turns the standing enemy, Charge drives it in a
 * straight line, Return backs it toward its start if allowed, and Done waits to be left. Tick
 * drives the phases, while EndWarmup, StartCharge, EndCharge and EndReturn make the changes, some
 * of them also from delegates or OnExit. The run is stepped by hand through the NavMesh agent and
 * measured by _currentDistTraveled against _predictedDist. OnEnter saves the agent's settings and
 * adds listeners that OnExit restores and removes, so the two must be paired.
 */
#include "game/enemies/ChargeAttackState.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/enemies/EnemyChargeAttack.h"
#include "game/enemies/MissingComponent.h"
#include "game/enemies/NavPoints.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

constexpr float kCarveWidening = 0.6f;

// Raycast reports true when a mesh edge blocks the line, hence the negation.
bool MeshRayClear(engine::Vector3 from, engine::Vector3 to) {
    engine::NavMeshHit hit;
    return !engine::NavMesh::Raycast(from, to, hit, engine::NavMesh::AllAreas);
}

// While it stands as an obstacle the enemy is inside its own carved hole (its radius widened by an agent's):
// a mesh query toward a point starts at the hole's rim on that side.
engine::Vector3 QueryStart(const EnemyCharacter& enemy, engine::Vector3 toward) {
    const engine::Vector3 here = enemy.transform().position();
    engine::NavMeshObstacle* obstacle = enemy.obstacle.Get();
    if (obstacle == nullptr || !obstacle->isActiveAndEnabled()) return here;
    const engine::Vector3 direction = NavPoints::Flat(toward - here).normalized();
    // With a radius of 0.5 the rim is 1.1 out, and the same 1.1 is given to the snap as its range.
    // If the snap finds nothing, the query starts from the enemy's own position.
    const float rim = obstacle->radius() + kCarveWidening;
    return NavPoints::Snap(here + direction * rim, rim).value_or(here);
}

}  // namespace

ChargeAttackState::ChargeAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, float chargeSpeed,
                                     float chargeAcceleration, float chargeUnits, bool stopOnPlayerHit, bool returnable,
                                     bool warmupEndViaAnimation, float warmupDelay, bool invulnerable)
    : MoveState(enemy),
      _chargeAttack(RequireComponent<EnemyChargeAttack>(enemy, "EnemyChargeAttack")),
      _dispatcher(dispatcher),
      _chargeSpeed(chargeSpeed),
      _chargeAcceleration(chargeAcceleration),
      _chargeUnits(chargeUnits),
      _stopOnPlayerHit(stopOnPlayerHit),
      _returnable(returnable),
      _warmupEndViaAnimation(warmupEndViaAnimation),
      _warmupDelay(warmupDelay),
      _invulnerable(invulnerable) {}

bool ChargeAttackState::HeroAlive() const {
    PlayerCharacter* hero = Enemy.UserCharacter.Get();
    return hero != nullptr && hero->hitPoints.currentValue() > 0.0f;
}

// Aims where a charge at full speed would meet the moving hero, or at the hero's position when
// there is no intercept. Gives nothing when the hero is missing or dead, the aim has no mesh near
// it, or the straight line to it is blocked.
std::optional<engine::Vector3> ChargeAttackState::Prediction() const {
    if (!HeroAlive()) return std::nullopt;
    const engine::Vector3 heroPosition = Enemy.UserCharacter->transform().position();
    const engine::Vector3 velocity = Enemy.PlayerVelocity();
    const engine::Vector3 aim =
        UtilityFunctions::CalcIntercept(heroPosition, velocity, EnemyTransform.position(), _chargeSpeed).value_or(heroPosition);
    std::optional<engine::Vector3> snapped = NavPoints::Snap(aim, 3.0f);
    if (!snapped || !MeshRayClear(QueryStart(Enemy, *snapped), *snapped)) return std::nullopt;
    return snapped;
}

// Tries the full length first and shortens it by one unit until a point passes. With _chargeUnits
// at 7.5, nearbyint gives 8 candidates: 7.5, 6.5 and so on down to 0.5. A point needs a complete
// path and also a clear straight line, because the run does not steer around anything. Without a
// prediction the hero's current position gives the direction.
std::optional<engine::Vector3> ChargeAttackState::ChargeTarget() {
    if (!HeroAlive()) return std::nullopt;
    const engine::Vector3 here = EnemyTransform.position();
    const engine::Vector3 aim = _lastPredictingPosition.value_or(Enemy.UserCharacter->transform().position());
    const engine::Vector3 direction = (aim - here).normalized();
    const int candidates = static_cast<int>(std::nearbyint(_chargeUnits));
    for (int i = 0; i < candidates; ++i) {
        const float distance = _chargeUnits - static_cast<float>(i);
        std::optional<engine::Vector3> point = NavPoints::Snap(here + direction * distance, 3.0f);
        if (!point) continue;
        engine::NavMeshPath path;
        if (!engine::NavMesh::CalculatePath(here, *point, engine::NavMesh::AllAreas, path) ||
            path.status() != engine::NavMeshPathStatus::PathComplete || !MeshRayClear(here, *point)) {
            continue;
        }
        // The length tried, not the exact distance to the snapped point, is what the run is
        // measured against.
        _predictedDist = distance;
        return point;
    }
    return std::nullopt;
}

void ChargeAttackState::OnEnter() {
    MoveState::OnEnter();
    // Saved before StartCharge overwrites them, so that RestoreAgent can write them back on exit.
    if (engine::NavMeshAgent* agent = Enemy.Agent()) {
        _originalAgentSpeed = agent->speed;
        _originalAgentAcceleration = agent->acceleration;
        _originalAgentAvoidancePriority = agent->avoidancePriority;
    }
    Enemy.Invulnerable = _invulnerable;
    Enemy.MakeObstacle(true, false);
    _chargeOrigin = EnemyTransform.position();
    _chargeHitPlayer = false;
    _chargeState = ChargeState::Warmup;
    if (_warmupEndViaAnimation && _dispatcher != nullptr) {
        _dispatcher->onAttackReadyDelegate.Add(Handler<>::Bind(*this, &ChargeAttackState::OnAttackReady));
    } else {
        _warmupTimer = 0.0f;
    }
    if (engine::Animator* animator = Anim()) animator->SetBool(ChargeAnimationsFlag, true);
    if (_stopOnPlayerHit) _chargeAttack.OnPlayerHit.Add(Handler<>::Bind(*this, &ChargeAttackState::OnPlayerHit));
    _chargeAttack.OnEnvironmentHit.Add(Handler<>::Bind(*this, &ChargeAttackState::OnEnvironmentHit));
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &ChargeAttackState::OnCharacterDeath));
    listening_ = true;
}

void ChargeAttackState::Tick() {
    MoveState::Tick();
    switch (_chargeState) {
        case ChargeState::Warmup:
            // The rotation lock freezes aim and facing together. Until then each frame replaces
            // the prediction, even with an empty one, and ChargeTarget then falls back to the
            // hero's position.
            if (!Enemy.RotationLock()) {
                _lastPredictingPosition = Prediction();
                if (_lastPredictingPosition) Enemy.RotateTowards((*_lastPredictingPosition - EnemyTransform.position()).normalized());
            }
            if (_warmupEndViaAnimation) return;
            _warmupTimer += engine::Time::deltaTime();
            if (_warmupTimer > _warmupDelay) EndWarmup();
            return;
        case ChargeState::Charge:
        case ChargeState::Return:
            // Speed must come first: a leg starts at speed 0, which StraightRunComplete takes as
            // finished. The check in turn comes before Step, so that a step across a mesh edge is
            // not taken.
            UpdateSpeed();
            if (StraightRunComplete()) {
                _chargeState == ChargeState::Charge ? EndCharge() : EndReturn();
                return;
            }
            Step();
            return;
        case ChargeState::Done:
            return;
    }
}

void ChargeAttackState::EndWarmup() {
    if (_chargeState != ChargeState::Warmup) return;
    if (_warmupEndViaAnimation && _dispatcher != nullptr) {
        _dispatcher->onAttackReadyDelegate.Remove(Handler<>::Bind(*this, &ChargeAttackState::OnAttackReady));
    }
    // The obstacle goes before ChargeTarget is asked, because its queries start at the enemy's own
    // position, which lies inside the hole the obstacle carves.
    Enemy.MakeObstacle(false, false);
    if (std::optional<engine::Vector3> target = ChargeTarget()) {
        StartCharge(*target);
    } else {
        EndCharge();
    }
}

void ChargeAttackState::StartCharge(engine::Vector3 target) {
    _stuckTimer = 0.0f;
    _chargeState = ChargeState::Charge;
    _currentDistTraveled = 0.0f;
    MoveDestination = target;
    // The run follows the facing that the warmup turned toward the aim, and updateRotation goes
    // off below so that the agent does not turn the enemy on the way.
    _movementDirection = EnemyTransform.forward();
    _currentSpeed = 0.0f;
    _currentAcceleration = _chargeAcceleration;
    engine::NavMeshAgent* agent = ActiveAgent();
    if (agent == nullptr) {
        EndCharge();
        return;
    }
    agent->avoidancePriority = 0;
    agent->speed = 0.0f;
    agent->acceleration = _currentAcceleration;
    agent->updateRotation = false;
    _chargeAttack.PerformAttack();
}

void ChargeAttackState::UpdateSpeed() {
    engine::NavMeshAgent* agent = ActiveAgent();
    if (agent == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const float threshold = Enemy.stuckSpeedThreshold;
    const float v = _currentSpeed + dt * _currentAcceleration;
    if (v > _chargeSpeed) _currentAcceleration = 0.0f;
    float a = std::min(v, _chargeSpeed);
    while (a * dt + _currentDistTraveled > _predictedDist && a > threshold) a *= 0.5f;
    if (a < threshold) a = 0.0f;
    // After a slowdown the speed does not climb again during this leg.
    if (a < _currentSpeed) _currentAcceleration = 0.0f;
    _currentSpeed = a;
    agent->speed = a;
}

// One reason is enough to end a leg: no active agent, the destination within the cutoff, the
// length nearly used up, a speed of zero, or a next step that would cross a mesh edge. denorm_min
// is the smallest positive float, so no positive speed counts as stopped.
bool ChargeAttackState::StraightRunComplete() const {
    if (ActiveAgent() == nullptr) return true;
    const engine::Vector3 here = EnemyTransform.position();
    return engine::Vector3::Distance(here, MoveDestination) < Enemy.CutoffDistance() ||
           _predictedDist - _currentDistTraveled < Enemy.CutoffDistance() ||
           _currentSpeed < std::numeric_limits<float>::denorm_min() ||
           !MeshRayClear(here, here + _movementDirection * (_currentSpeed * engine::Time::deltaTime()));
}

void ChargeAttackState::Step() {
    engine::NavMeshAgent* agent = ActiveAgent();
    if (agent == nullptr) return;
    const engine::Vector3 offset = _movementDirection * (_currentSpeed * engine::Time::deltaTime());
    _currentDistTraveled += offset.magnitude();
    agent->Move(offset);
}

// Coming from Warmup, no attack was performed, so FinishAttack is skipped and the state goes
// straight to Done. Otherwise Return follows only with _returnable set and the hero alive.
void ChargeAttackState::EndCharge() {
    const bool fromWarmup = _chargeState == ChargeState::Warmup;
    if (!fromWarmup) _chargeAttack.FinishAttack();
    if (!HeroAlive() || !_returnable || fromWarmup) {
        EndReturn();
        return;
    }
    _stuckTimer = 0.0f;
    // The way back is as long as the charge really got: stopped after 4 of 8 units, it returns 4.
    // The facing is kept and the direction negated, so the enemy moves backwards.
    _predictedDist = _currentDistTraveled;
    _currentDistTraveled = 0.0f;
    _chargeState = ChargeState::Return;
    _currentSpeed = 0.0f;
    _currentAcceleration = _chargeAcceleration;
    _movementDirection = -EnemyTransform.forward();
    MoveDestination = _chargeOrigin;
    engine::NavMeshAgent* agent = ActiveAgent();
    if (agent == nullptr) {
        EndReturn();
        return;
    }
    agent->speed = 0.0f;
    agent->acceleration = _currentAcceleration;
    agent->updateRotation = false;
}

void ChargeAttackState::EndReturn() {
    if (engine::Animator* animator = Anim()) animator->SetBool(ChargeAnimationsFlag, false);
    _chargeState = ChargeState::Done;
}

// Bound only with _stopOnPlayerHit. A touch during Return is ignored.
void ChargeAttackState::OnPlayerHit() {
    if (_chargeState != ChargeState::Charge) return;
    _chargeHitPlayer = true;
    EndCharge();
}

// Deaths of others are ignored and leave the listener in place. On the enemy's own death, clearing
// listening_ tells OnExit that the listener is already gone.
void ChargeAttackState::OnCharacterDeath(const EventParam& param) {
    if (param.EventOrigin().Get() != &Enemy.gameObject()) return;
    _chargeAttack.FinishAttack();
    EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &ChargeAttackState::OnCharacterDeath));
    listening_ = false;
}

void ChargeAttackState::RestoreAgent() {
    engine::NavMeshAgent* agent = Enemy.Agent();
    if (agent == nullptr) return;
    agent->speed = _originalAgentSpeed;
    agent->acceleration = _originalAgentAcceleration;
    agent->avoidancePriority = _originalAgentAvoidancePriority;
    agent->updateRotation = true;
}

void ChargeAttackState::OnExit() {
    MoveState::OnExit();
    switch (_chargeState) {
        case ChargeState::Warmup:
            if (_warmupEndViaAnimation && _dispatcher != nullptr) {
                _dispatcher->onAttackReadyDelegate.Remove(Handler<>::Bind(*this, &ChargeAttackState::OnAttackReady));
            }
            // Left before the run: nothing of the charge may stay behind, the flag included.
            EndReturn();
            break;
        case ChargeState::Charge:
            EndCharge();
            // The state is left, so no return will run: its flag is cleared now.
            EndReturn();
            break;
        case ChargeState::Return:
            EndReturn();
            break;
        case ChargeState::Done:
            break;
    }
    // Must follow the switch: EndCharge may have begun a Return there, setting the agent's speed
    // to 0 and updateRotation to false once more.
    RestoreAgent();
    Enemy.ConsumeDamageTakenFlag();
    Enemy.Invulnerable = false;
    if (_stopOnPlayerHit) _chargeAttack.OnPlayerHit.Remove(Handler<>::Bind(*this, &ChargeAttackState::OnPlayerHit));
    _chargeAttack.OnEnvironmentHit.Remove(Handler<>::Bind(*this, &ChargeAttackState::OnEnvironmentHit));
    if (listening_) {
        EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &ChargeAttackState::OnCharacterDeath));
        listening_ = false;
    }
}

}  // namespace gloam
