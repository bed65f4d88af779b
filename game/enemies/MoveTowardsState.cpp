/*
 * Keeps a walking enemy aimed at the hero and counts the time since entry, on which alone
 * MovementDone depends.
 */
#include "game/enemies/MoveTowardsState.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void MoveTowardsState::OnEnter() {
    MoveState::OnEnter();
    engine::Transform* hero = Enemy.PlayerTransform();
    GoTo(hero != nullptr ? hero->position() : EnemyTransform.position());
    _timer = 0.0f;
}

void MoveTowardsState::Tick() {
    MoveState::Tick();
    _timer += engine::Time::deltaTime();
    // Without a hero, the last destination stays in force.
    if (engine::Transform* hero = Enemy.PlayerTransform()) GoTo(hero->position());
}

}  // namespace gloam
