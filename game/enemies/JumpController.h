#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace gloam {

// Flies its object along a ballistic arc to a landing point in a set air time: gravity is bent so that the
// arc peaks a set height above the higher end, the object scales on the way, and on landing it is put on
// the navigation mesh at the landing point.
class JumpController final : public engine::Behaviour {
public:
    // An apex offset at or below this is raised to it: a flat or sunken apex has no arc.
    static constexpr float kMinHeightOffset = 0.1f;

    float maxAirTime = 1.0f;
    float maxHeightOffset = 1.0f;
    float groundCheckDistance = 1.0f;
    float targetCheckDistancePercentage = 0.05f;

    void Jump(engine::Vector3 target, engine::Vector3 targetScale);
    bool IsGrounded() const { return !_inAir; }
    float GetNormalizedDistance() const { return _inAir ? _normalizedDistance : 0.0f; }
    // The take-off velocity for the current position and target; sets this flight's gravity.
    engine::Vector3 CalculateVelocity();
    float Gravity() const { return _gravity; }
    float MaxHeight() const { return _maxHeight; }

    void Update() override;

    static void Reflect(engine::Fields<JumpController>& fields);

private:
    bool GroundNear() const;
    void Land();

    bool _inAir = false;
    engine::Vector3 _target;
    float _airTime = 0.0f;
    engine::Vector3 _currentVelocity;
    engine::Vector3 _targetScale = engine::Vector3::one();
    engine::Vector3 _startScale = engine::Vector3::one();
    float _gravity = 0.0f;
    float _maxHeight = 0.0f;
    engine::Vector3 _initialJumpDir;
    float _normalizedDistance = 0.0f;
};

}  // namespace gloam
