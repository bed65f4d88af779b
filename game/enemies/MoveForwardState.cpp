/*
 * Picks a random step toward the hero on entry and walks there. FindPoint draws an angle and a
 * distance per try and returns the first candidate the agent can reach. If there is none, the
 * enemy's own position becomes the destination.
 */
#include "game/enemies/MoveForwardState.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/NavPoints.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void MoveForwardState::OnEnter() {
    MoveState::OnEnter();
    GoTo(FindPoint().value_or(EnemyTransform.position()));
}

std::optional<engine::Vector3> MoveForwardState::FindPoint() const {
    engine::NavMeshAgent* agent = ActiveAgent();
    engine::Transform* hero = Enemy.PlayerTransform();
    if (agent == nullptr || hero == nullptr) return std::nullopt;
    const engine::Vector3 d = NavPoints::Flat(hero->position() - EnemyTransform.position());
    for (int i = 0; i < _numberOfPoints; ++i) {
        const float theta = UtilityFunctions::NextFloat(-_angle, _angle) * engine::Mathf::Deg2Rad;
        const float distance = UtilityFunctions::NextFloat(_minDist, _maxDist);
        // Rotates the flat direction about the vertical axis: (0, 0, 1) turned by 90 degrees
        // becomes (-1, 0, 0). The length is unchanged, so the result is normalized before the
        // drawn distance is applied.
        const engine::Vector3 turned(d.x * std::cos(theta) - d.z * std::sin(theta), 0.0f,
                                     d.z * std::cos(theta) + d.x * std::sin(theta));
        if (auto point = NavPoints::Reachable(*agent, EnemyTransform.position() + turned.normalized() * distance)) return point;
    }
    return std::nullopt;
}

}  // namespace gloam
