/*
 * Decides whether an attack has a usable authored direction and registers the attack's settings by
 * name. The aiming code asks HasTargetDirection before it normalizes targetDirection, because a
 * quaternion of no length cannot be normalized into a rotation.
 */
#include "game/enemies/WaveAttackSingleAttackData.h"

#include <cmath>

#include "engine/assets/Reflection.h"

namespace gloam {

// The dot product of the quaternion with itself is its squared length: 0 for the unset default, 1
// for a proper rotation. Any other length passes too, so callers have to normalize.
bool WaveAttackSingleAttackData::HasTargetDirection() const {
    const float lengthSquared = engine::Quaternion::Dot(targetDirection, targetDirection);
    // A NaN or infinite component fails the finite test. The limit on the square corresponds to a
    // length of 0.0001, so (0, 0, 0, 0.00001), with a square of 1e-10, counts as unset.
    return std::isfinite(lengthSquared) && lengthSquared > 1e-8f;
}

void WaveAttackSingleAttackData::Reflect(engine::Fields<WaveAttackSingleAttackData>& fields) {
    fields.Field("dataType", &WaveAttackSingleAttackData::dataType);
    fields.Field("numberOfProjectiles", &WaveAttackSingleAttackData::numberOfProjectiles);
    fields.Field("baseProjectileSpeed", &WaveAttackSingleAttackData::baseProjectileSpeed);
    fields.Field("maxHeightModifier", &WaveAttackSingleAttackData::maxHeightModifier);
    fields.Field("maxTimeModifier", &WaveAttackSingleAttackData::maxTimeModifier);
    fields.Field("manuallyOverrideSecondaryProjectiles", &WaveAttackSingleAttackData::manuallyOverrideSecondaryProjectiles);
    fields.Field("projectileSpreadAngle", &WaveAttackSingleAttackData::projectileSpreadAngle);
    fields.Field("maxProjectileAngleOffset", &WaveAttackSingleAttackData::maxProjectileAngleOffset);
    fields.Field("overridePositions", &WaveAttackSingleAttackData::overridePositions);
    fields.Field("targetingType", &WaveAttackSingleAttackData::targetingType);
    fields.Field("predictPlayerPosition", &WaveAttackSingleAttackData::predictPlayerPosition);
    fields.Field("predictPlayerPositionFactor", &WaveAttackSingleAttackData::predictPlayerPositionFactor);
    fields.Field("targetPlayerOffsetY", &WaveAttackSingleAttackData::targetPlayerOffsetY);
    fields.Field("meleeTargetPlayerTimer", &WaveAttackSingleAttackData::meleeTargetPlayerTimer);
    fields.Field("targetDirection", &WaveAttackSingleAttackData::targetDirection);
    fields.Field("targetDirectionIsRelative", &WaveAttackSingleAttackData::targetDirectionIsRelative);
    fields.Field("meleeTargetDirectionDistance", &WaveAttackSingleAttackData::meleeTargetDirectionDistance);
    fields.Field("targetPosition", &WaveAttackSingleAttackData::targetPosition);
    fields.Field("targetPositionIsRelative", &WaveAttackSingleAttackData::targetPositionIsRelative);
}

}  // namespace gloam
