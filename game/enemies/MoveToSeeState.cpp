/*
 * Looks for a place with a view of the hero and walks there, passing the current speed to the
 * animator each tick. FindPoint samples a cone toward the hero and stops at the first reachable
 * candidate with a line of sight. A reachable one without it is kept as second best.
 */
#include "game/enemies/MoveToSeeState.h"

#include "engine/math/Quaternion.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/NavPoints.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {
constexpr int kMoveSpeed = engine::Animator::StringToHash("MoveSpeed");
}

void MoveToSeeState::OnEnter() {
    MoveState::OnEnter();
    // With no reachable candidate, the enemy aims one unit ahead of itself.
    GoTo(FindPoint().value_or(EnemyTransform.position() + EnemyTransform.forward()));
}

void MoveToSeeState::Tick() {
    MoveState::Tick();
    if (engine::Animator* animator = Anim()) animator->SetFloat(kMoveSpeed, Enemy.GetCurrentMovementSpeed());
}

std::optional<engine::Vector3> MoveToSeeState::FindPoint() const {
    engine::NavMeshAgent* agent = ActiveAgent();
    engine::Transform* hero = Enemy.PlayerTransform();
    if (agent == nullptr || hero == nullptr) return std::nullopt;
    const engine::Vector3 d = NavPoints::Flat(hero->position() - EnemyTransform.position()).normalized();
    // Raises the sight test by half the agent's height, so that it does not start at the
    // candidate's ground level.
    const engine::Vector3 lift = engine::Vector3::up() * (Enemy.AgentHeight() * 0.5f);
    std::optional<engine::Vector3> result;
    for (int i = 0; i < _numberOfPoints; ++i) {
        const float theta = UtilityFunctions::NextFloat(-_angle, _angle);
        const float distance = UtilityFunctions::NextFloat(_minDist, _maxDist);
        const engine::Vector3 raw =
            EnemyTransform.position() + (engine::Quaternion::AngleAxis(theta, engine::Vector3::up()) * d) * distance;
        auto point = NavPoints::Reachable(*agent, raw);
        if (!point) continue;
        // Later reachable candidates overwrite earlier ones: if only the second of three tries is
        // reachable but has no view, the second is returned.
        result = point;
        if (Enemy.HasLosAtPos(raw + lift)) break;
    }
    return result;
}

}  // namespace gloam
