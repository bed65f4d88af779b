/*
 * Sends the enemy sideways relative to the hero on entry. FindPoint combines a sideways and a
 * forward offset per try and takes the first reachable result. When all tries fail, the enemy
 * stays where it is.
 */
#include "game/enemies/MoveLateralState.h"

#include "engine/math/Quaternion.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/NavPoints.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void MoveLateralState::OnEnter() {
    MoveState::OnEnter();
    GoTo(FindPoint().value_or(EnemyTransform.position()));
}

std::optional<engine::Vector3> MoveLateralState::FindPoint() const {
    engine::NavMeshAgent* agent = ActiveAgent();
    engine::Transform* hero = Enemy.PlayerTransform();
    if (agent == nullptr || hero == nullptr) return std::nullopt;
    const engine::Vector3 d = (hero->position() - EnemyTransform.position()).normalized();
    const engine::Vector3 s = engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::up()) * d;
    for (int i = 0; i < _numberOfPoints; ++i) {
        float side = UtilityFunctions::NextFloat(_minSideDist, _maxSideDist);
        const float forward = UtilityFunctions::NextFloat(-_maxFwdDist, _maxFwdDist);
        // The sign is applied after the draw to keep the minimum: with 2 and 4, the offset lies in
        // -4 to -2 or 2 to 4, not near zero.
        side *= UtilityFunctions::RandomSign();
        if (auto point = NavPoints::Reachable(*agent, EnemyTransform.position() + d * forward + s * side)) return point;
    }
    return std::nullopt;
}

}  // namespace gloam
