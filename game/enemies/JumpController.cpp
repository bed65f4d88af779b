#include "game/enemies/JumpController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/enemies/NavPoints.h"

namespace gloam {
namespace {
// How far from the landing point the mesh is looked for.
constexpr float kLandingSnapDistance = 3.0f;
}  // namespace

void JumpController::Jump(engine::Vector3 target, engine::Vector3 targetScale) {
    _target = target;
    _inAir = true;
    _initialJumpDir = target - transform().position();
    _airTime = 0.0f;
    _normalizedDistance = 1.0f;
    _maxHeight = std::max(target.y, transform().position().y) + std::max(maxHeightOffset, kMinHeightOffset);
    _currentVelocity = CalculateVelocity();
    _startScale = transform().localScale();
    _targetScale = targetScale;
}

engine::Vector3 JumpController::CalculateVelocity() {
    const engine::Vector3 from = transform().position();
    const engine::Vector3 direction = (_target - from).normalized();
    const float distance = NavPoints::Flat(_target - from).magnitude();
    const float time = std::max(maxAirTime, 1e-3f);
    const float rise = _maxHeight - from.y;
    const float fall = _maxHeight - _target.y;
    const float vertical = 2.0f * rise * (1.0f + std::sqrt(fall / rise)) / time;
    _gravity = vertical * vertical / (2.0f * rise);
    return {direction.x * distance / time, vertical, direction.z * distance / time};
}

void JumpController::Update() {
    if (!_inAir) return;
    const float lengthSquared = _initialJumpDir.sqrMagnitude();
    // A jump on the spot has no share left to measure; only the ground probes end it.
    if (lengthSquared > 1e-8f) {
        _normalizedDistance = engine::Vector3::Dot(_target - transform().position(), _initialJumpDir) / lengthSquared;
        if (_normalizedDistance < targetCheckDistancePercentage) {
            Land();
            return;
        }
    }
    if (_airTime > maxAirTime * 2.0f / 3.0f && GroundNear()) {
        Land();
        return;
    }
    const float dt = engine::Time::deltaTime();
    _airTime += dt;
    _currentVelocity += engine::Vector3::down() * _gravity * dt;
    transform().SetPosition(transform().position() + _currentVelocity * dt);
    const float share = std::min(_airTime / std::max(maxAirTime, 1e-3f), 1.0f);
    transform().SetLocalScale(engine::Vector3::Lerp(_startScale, _targetScale, share));
}

bool JumpController::GroundNear() const {
    const int ground = engine::LayerMask::GetMask({"Ground"});
    if (ground == 0) return false;
    const engine::Vector3 at = transform().position();
    return engine::Physics::Raycast(at, engine::Vector3::down(), groundCheckDistance, ground) ||
           engine::Physics::Raycast(at, engine::Vector3::up(), groundCheckDistance, ground);
}

// The flight ends short of the point by design; the body is put down on the mesh at the point itself,
// so that its agent and the walking states find it on walkable ground.
void JumpController::Land() {
    _inAir = false;
    if (std::optional<engine::Vector3> ground = NavPoints::Snap(_target, kLandingSnapDistance)) transform().SetPosition(*ground);
}

void JumpController::Reflect(engine::Fields<JumpController>& fields) {
    fields.Field("maxAirTime", &JumpController::maxAirTime);
    fields.Field("maxHeightOffset", &JumpController::maxHeightOffset);
    fields.Field("groundCheckDistance", &JumpController::groundCheckDistance);
    fields.Field("targetCheckDistancePercentage", &JumpController::targetCheckDistancePercentage);
}

}  // namespace gloam
