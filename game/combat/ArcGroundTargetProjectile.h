#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/combat/ParabolicProjectile.h"

namespace gloam {

// The enemies' lobbed shot: it launches with the velocity that lands on a point, or on an object that may
// move, after a given air time with a given apex height, steers horizontally after a moving target, and
// shows a growing decal where it will land. Made per shot; its object is destroyed 10 s after set-up.
class ArcGroundTargetProjectile : public ParabolicProjectile {
public:
    engine::Ref<engine::GameObject> targetingDecalPrefab;
    // 0 to 1: the decal's size at launch as a share of its full size.
    float startingScale = 0.0f;

    // Lands on `target`, following it as it moves. Throws std::invalid_argument without a target.
    void SetupUsingTarget(engine::Ref<engine::GameObject> target, std::shared_ptr<Damage> hitVal, float maxAirTime,
                          float maxHeight, float pushbackFactor, float pushbackTimeFactor, float xpGainMultiplier,
                          Condition additionalTriggerCondition);
    void SetupUsingPosition(engine::Vector3 targetPosition, std::shared_ptr<Damage> hitVal, float maxAirTime,
                            float maxHeight, float pushbackFactor, float pushbackTimeFactor, float xpGainMultiplier,
                            Condition additionalTriggerCondition);

    // The launch velocity that rises to `maxHeight` above the landing point and comes down on it after
    // `maxAirTime`, and the gravity that bends it so. Throws std::invalid_argument for a negative height or
    // an air time that is not positive.
    engine::Vector3 CalculateVelocity(float maxAirTime, float maxHeight, float& gravity);
    // Toward the aim point, covering the horizontal distance in `time`.
    engine::Vector3 RecalculateHorizontalVelocity(float time) const;

    void Update() override;

    float gravity() const { return _gravity; }
    engine::GameObject* targetingDecal() const { return _targetingDecalInstance.Get(); }

    static void Reflect(engine::Fields<ArcGroundTargetProjectile>& fields);

protected:
    ArcGroundTargetProjectile() = default;

private:
    void SetupCommon(std::shared_ptr<Damage> hitVal, float maxAirTime, float maxHeight, float pushbackFactor,
                     float pushbackTimeFactor, float xpGainMultiplier, Condition additionalTriggerCondition);
    engine::Vector3 AimPoint() const;
    void ShowTargetingDecal(float maxAirTime);
    static engine::Routine GrowDecal(engine::Ref<engine::GameObject> decal, engine::Ref<engine::GameObject> tracked,
                                     bool tracking, float maxAirTime, float startingScale, float fullSize);

    bool _usingFixedTarget = false;
    engine::Ref<engine::GameObject> _trackTarget;
    engine::Vector3 _fixedTarget;
    float _gravity = 0.0f;
    float _maxAirTime = 0.0f;
    float _currentFlightTime = 0.0f;
    engine::Ref<engine::GameObject> _targetingDecalInstance;
    engine::Vector3 _lastTrackTargetPos;
};

}  // namespace gloam
