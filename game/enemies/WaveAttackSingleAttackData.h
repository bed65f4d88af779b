#pragma once

#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gloam {

// Which group of a single attack's settings applies.
enum class WaveAttackDataType { None = 0, MeleeData = 1, RangedData = 2 };

// How a single attack of a wave aims.
enum class WaveAttackTargetingType { TargetPlayer = 0, TargetDirection = 1, TargetPoint = 2 };

inline engine::EnumDescription<WaveAttackDataType> ReflectEnum(WaveAttackDataType) {
    return {"WaveAttackDataType",
            {{"None", WaveAttackDataType::None},
             {"MeleeData", WaveAttackDataType::MeleeData},
             {"RangedData", WaveAttackDataType::RangedData}}};
}

inline engine::EnumDescription<WaveAttackTargetingType> ReflectEnum(WaveAttackTargetingType) {
    return {"WaveAttackTargetingType",
            {{"TargetPlayer", WaveAttackTargetingType::TargetPlayer},
             {"TargetDirection", WaveAttackTargetingType::TargetDirection},
             {"TargetPoint", WaveAttackTargetingType::TargetPoint}}};
}

// One attack of a boss wave, authored inline in its wave: how it aims and what its projectiles do.
class WaveAttackSingleAttackData {
public:
    WaveAttackDataType dataType = WaveAttackDataType::None;
    int numberOfProjectiles = 5;
    // Start speed of a volley's bullets, and the interceptor's speed when the aim leads the hero.
    float baseProjectileSpeed = 15.0f;
    float maxHeightModifier = 1.0f;
    float maxTimeModifier = 1.0f;
    bool manuallyOverrideSecondaryProjectiles = false;
    float projectileSpreadAngle = 10.0f;
    float maxProjectileAngleOffset = 1.0f;
    std::vector<engine::Vector3> overridePositions;
    WaveAttackTargetingType targetingType = WaveAttackTargetingType::TargetPlayer;
    bool predictPlayerPosition = false;
    // Step of the navigation-mesh probes from the predicted point back toward the hero.
    float predictPlayerPositionFactor = 0.0f;
    float targetPlayerOffsetY = 0.0f;
    float meleeTargetPlayerTimer = 0.0f;
    // Left unset (all zero) it means "keep facing".
    engine::Quaternion targetDirection{0.0f, 0.0f, 0.0f, 0.0f};
    bool targetDirectionIsRelative = false;
    float meleeTargetDirectionDistance = 0.0f;
    engine::Vector3 targetPosition;
    bool targetPositionIsRelative = false;

    // The authored direction, or none when it is unset or not a rotation.
    bool HasTargetDirection() const;

    static void Reflect(engine::Fields<WaveAttackSingleAttackData>& fields);
};

}  // namespace gloam
