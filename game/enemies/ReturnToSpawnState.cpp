/*
 * Sends the enemy back to its stored spawn point, renewing the move order and the animator's speed
 * each tick.
 */
#include "game/enemies/ReturnToSpawnState.h"

#include "game/enemies/EnemyCharacter.h"

namespace gloam {
namespace {
constexpr int kMoveSpeed = engine::Animator::StringToHash("MoveSpeed");
}

void ReturnToSpawnState::OnEnter() {
    MoveState::OnEnter();
    GoTo(_spawn);
}

void ReturnToSpawnState::Tick() {
    MoveState::Tick();
    GoTo(MoveDestination);
    if (engine::Animator* animator = Anim()) animator->SetFloat(kMoveSpeed, Enemy.GetCurrentMovementSpeed());
}

bool ReturnToSpawnState::IsAvailable() const {
    // Strictly farther: with a minimum of 2, standing exactly 2 away is not enough.
    return engine::Vector3::Distance(_spawn, EnemyTransform.position()) > _minimalDistanceForActivate;
}

}  // namespace gloam
