/*
 * Walks an enemy to an ally chosen beforehand. SetTarget must be called before each entry, because
 * OnExit drops the target and OnEnter throws without one.
 */
#include "game/enemies/MoveIntoSupportRangeState.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void MoveIntoSupportRangeState::SetTarget(EnemyCharacter* ally) {
    _movementTarget = ally != nullptr ? &ally->gameObject() : nullptr;
    MoveDestination = ally != nullptr ? ally->transform().position() : EnemyTransform.position();
}

void MoveIntoSupportRangeState::OnEnter() {
    MoveState::OnEnter();
    engine::GameObject* target = _movementTarget.Get();
    if (target == nullptr) throw std::invalid_argument("Invalid movement target NULL!");
    GoTo(target->transform().position());
    _currentlyWaitingTimer = 0.0f;
}

void MoveIntoSupportRangeState::Tick() {
    MoveState::Tick();
    _currentlyWaitingTimer += engine::Time::deltaTime();
    // Until the wait is over, the agent keeps heading for the spot where the ally stood on entry.
    if (_currentlyWaitingTimer < _waitTime) return;
    if (engine::GameObject* target = _movementTarget.Get()) GoTo(target->transform().position());
}

void MoveIntoSupportRangeState::OnExit() {
    MoveState::OnExit();
    _movementTarget = nullptr;
}

bool MoveIntoSupportRangeState::MovementDone() {
    engine::GameObject* target = _movementTarget.Get();
    // An ally that is gone or inactive ends the movement instead of leaving the enemy walking.
    if (target == nullptr || !target->activeInHierarchy()) return true;
    // The margin brings the enemy properly inside the range: with _maxRange 5 it stops at 4.5.
    return engine::Vector3::Distance(EnemyTransform.position(), target->transform().position()) <= _maxRange - 0.5f;
}

}  // namespace gloam
