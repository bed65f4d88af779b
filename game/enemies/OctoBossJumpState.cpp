/*
 * Carries the boss through one jump, paced by clip events. Before take-off Tick keeps choosing a
 * landing spot and turning toward it. The take-off event starts the flight, Tick then watches for
 * the ground and triggers the landing clip, and the landing event marks the jump done.
 */
#include "game/enemies/OctoBossJumpState.h"

#include <stdexcept>

#include "engine/core/LayerMask.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/JumpController.h"
#include "game/enemies/NavPoints.h"
#include "game/foundation/Handler.h"

namespace gloam {
namespace {

JumpController& RequireJumpController(EnemyCharacter& enemy) {
    if (auto* controller = enemy.GetComponent<JumpController>()) return *controller;
    throw std::invalid_argument(enemy.gameObject().name + " jumps but has no JumpController");
}

}  // namespace

OctoBossJumpState::OctoBossJumpState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, engine::Vector3 targetScale,
                                     const std::vector<engine::Ref<engine::Transform>>& targetPositions, bool activation)
    : NonMoveState(enemy), _dispatcher(dispatcher), _jumpController(RequireJumpController(enemy)), _targetScale(targetScale),
      _activation(activation) {
    for (const auto& candidate : targetPositions) {
        // Empty references are dropped and positions are copied, so later moves of the transforms
        // have no effect.
        if (engine::Transform* point = candidate.Get()) _targetPositions.push_back(point->position());
    }
}

void OctoBossJumpState::OnEnter() {
    NonMoveState::OnEnter();
    if (engine::Animator* animator = Anim()) animator->SetTrigger(_activation ? SwordsActivate : SwordsDeactivate);
    if (_dispatcher != nullptr) _dispatcher->onJumpChangeDelegate.Add(Handler<bool>::Bind(*this, &OctoBossJumpState::OnJumpChange));
    Enemy.MakeObstacle(true, false);
    _landTarget = GetLandingTarget();
    // The same state object serves repeated jumps, so the last completion must be cleared or
    // JumpDone() would be true at once.
    _stateComplete = false;
}

void OctoBossJumpState::Tick() {
    Enemy.RotateTowards(NavPoints::Flat((_landTarget - EnemyTransform.position()).normalized()));
    if (_inAir) {
        LandingCheck();
        return;
    }
    // Until take-off the choice is renewed each tick, so a hero stepping onto the chosen spot
    // sends the boss elsewhere. In the air it stays fixed, because the flight was started with it.
    _landTarget = GetLandingTarget();
}

void OctoBossJumpState::OnExit() {
    if (_dispatcher != nullptr) _dispatcher->onJumpChangeDelegate.Remove(Handler<bool>::Bind(*this, &OctoBossJumpState::OnJumpChange));
}

void OctoBossJumpState::OnJumpChange(bool inAir) {
    // The landing event completes the state, not ground contact, so the landing clip can play up
    // to that frame first.
    if (!inAir) {
        _stateComplete = true;
        return;
    }
    _jumpController.Jump(_landTarget, _targetScale);
    _inAir = true;
}

void OctoBossJumpState::LandingCheck() {
    // After contact _inAir is cleared, so the landing trigger is set once per flight.
    if (!_jumpController.IsGrounded()) return;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(JumpEnd);
    _inAir = false;
}

bool OctoBossJumpState::Occupied(engine::Vector3 candidate) const {
    // The mask holds the player layer alone, so other characters or objects on a spot do not block
    // it.
    const int player = engine::LayerMask::GetMask({"Player"});
    // Without an agent to give the boss's width, a radius of 0.5 is used.
    const float radius = Enemy.agent ? Enemy.agent->radius : 0.5f;
    const engine::Vector3 top = candidate + engine::Vector3::up() * Enemy.AgentHeight();
    return !engine::Physics::OverlapCapsule(candidate, top, radius, player).empty();
}

engine::Vector3 OctoBossJumpState::GetLandingTarget() const {
    for (const engine::Vector3& candidate : _targetPositions) {
        if (!Occupied(candidate)) return candidate;
    }
    if (_targetPositions.empty()) return EnemyTransform.position();
    // Landing on the hero is no landing spot, and the world origin need not be in the arena at all.
    engine::Transform* hero = Enemy.PlayerTransform();
    // Reached when the hero blocks every candidate. Without a hero transform, distance is measured
    // from the boss.
    const engine::Vector3 from = hero != nullptr ? hero->position() : EnemyTransform.position();
    engine::Vector3 farthest = _targetPositions.front();
    for (const engine::Vector3& candidate : _targetPositions) {
        // The strict comparison keeps the earlier of two equal spots: distances 3, 7 and 7 select
        // the second.
        if (engine::Vector3::Distance(candidate, from) > engine::Vector3::Distance(farthest, from)) farthest = candidate;
    }
    return farthest;
}

}  // namespace gloam
