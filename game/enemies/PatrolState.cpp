/*
 * Walks an enemy round a list of points snapped to the navigation mesh. OnEnter picks the nearest
 * point, and Tick alternates between walking and waiting, with _targetIdx shared by both.
 */
#include "game/enemies/PatrolState.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/NavPoints.h"

namespace gloam {

PatrolState::PatrolState(EnemyCharacter& enemy, const std::vector<engine::Ref<engine::Transform>>& positions,
                         float pointTimer)
    : MoveState(enemy), _pointTimer(pointTimer) {
    SetNewPatrolPositions(positions);
}

void PatrolState::SetNewPatrolPositions(const std::vector<engine::Ref<engine::Transform>>& positions) {
    _positions.clear();
    for (const engine::Ref<engine::Transform>& point : positions) {
        engine::Transform* transform = point.Get();
        if (transform == nullptr) continue;
        if (auto snapped = NavPoints::Snap(transform->position(), 4.0f)) _positions.push_back(*snapped);
    }
    // A shorter list could leave the index past its end. No new move is ordered here, so a walk
    // under way isn't redirected.
    if (_targetIdx >= static_cast<int>(_positions.size())) _targetIdx = 0;
}

void PatrolState::OnEnter() {
    MoveState::OnEnter();
    if (_positions.size() < 2) throw std::invalid_argument("At least 2 valid patrol positions needed!");
    const engine::Vector3 here = EnemyTransform.position();
    _targetIdx = 0;
    for (std::size_t i = 1; i < _positions.size(); ++i) {
        // The strict comparison keeps the earlier point when two are equally near.
        if (engine::Vector3::Distance(_positions[i], here) < engine::Vector3::Distance(_positions[static_cast<std::size_t>(_targetIdx)], here)) {
            _targetIdx = static_cast<int>(i);
        }
    }
    GoTo(_positions[static_cast<std::size_t>(_targetIdx)]);
}

void PatrolState::Tick() {
    MoveState::Tick();
    // The points can be replaced during a patrol, so the count is checked again here.
    if (_positions.size() < 2) return;
    if (_waiting) {
        _timer += engine::Time::deltaTime();
        if (_timer > _pointTimer) {
            _waiting = false;
            GoTo(_positions[static_cast<std::size_t>(_targetIdx)]);
        }
        return;
    }
    if (!MovementDone()) return;
    _waiting = true;
    _timer = 0.0f;
    // The index advances on arrival, so TargetIndex() already names the next point during the
    // wait. With three points, 2 is followed by (2 + 1) % 3 = 0.
    _targetIdx = (_targetIdx + 1) % static_cast<int>(_positions.size());
}

}  // namespace gloam
