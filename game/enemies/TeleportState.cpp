/*
 * Picks the destination on entry and moves the enemy on the tick, so the old position holds in
 * between.
 */
#include "game/enemies/TeleportState.h"

#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void TeleportState::OnEnter() {
    NonMoveState::OnEnter();
    NewPosition = NewPositionGenerator ? NewPositionGenerator() : nullptr;
    teleportFinished_ = false;
}

void TeleportState::Tick() {
    // Each further tick in this state moves the enemy and raises the event again.
    MoveEnemy(NewPosition);
    teleportFinished_ = true;
}

void TeleportState::MoveEnemy(engine::Transform* to) {
    if (to != nullptr) {
        // Both values are read before the move, in case the destination moves with the enemy.
        const engine::Vector3 position = to->position();
        const engine::Quaternion rotation = to->rotation();
        if (engine::NavMeshAgent* agent = Enemy.Agent(); agent != nullptr && agent->isActiveAndEnabled()) agent->Warp(position);
        EnemyTransform.SetPositionAndRotation(position, rotation);
    }
    EventManager::TriggerEvent(EventManager::CharacterTeleported, EventParam(&Enemy.gameObject(), {}));
}

}  // namespace gloam
