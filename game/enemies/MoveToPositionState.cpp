/*
 * Walks to the mesh point nearest a fixed position, or stays put if none lies within 1.
 */
#include "game/enemies/MoveToPositionState.h"

#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/NavPoints.h"

namespace gloam {

void MoveToPositionState::OnEnter() {
    MoveState::OnEnter();
    GoTo(NavPoints::Snap(_destination, 1.0f).value_or(EnemyTransform.position()));
    Enemy.Invulnerable = _invulnerable;
}

void MoveToPositionState::Tick() {
    MoveState::Tick();
    // Sends the snapped point again each frame, which also serves an agent that was inactive on
    // entry.
    GoTo(MoveDestination);
}

void MoveToPositionState::OnExit() {
    MoveState::OnExit();
    Enemy.Invulnerable = false;
}

}  // namespace gloam
