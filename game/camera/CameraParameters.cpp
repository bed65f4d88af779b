/*
 * Copies one camera look into another and registers its fields for reflection. Both methods list
 * the values by hand, so they have to be kept in step with the class.
 */
#include "game/camera/CameraParameters.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Assigns the values one by one, so the target keeps its own asset identity, such as its name. A
// field added to the class but not here would keep its old value after a copy.
void CameraParameters::Copy(const CameraParameters& other) {
    fieldOfView = other.fieldOfView;
    smoothness = other.smoothness;
    maxSpeedWithTarget = other.maxSpeedWithTarget;
    maxSpeedWithDirection = other.maxSpeedWithDirection;
    thresholdZ = other.thresholdZ;
    thresholdX = other.thresholdX;
    height = other.height;
    distance = other.distance;
    angleX = other.angleX;
    angleY = other.angleY;
    percentageOfDistanceTowardEnemy = other.percentageOfDistanceTowardEnemy;
    unitsInFrontOfPlayer = other.unitsInFrontOfPlayer;
}

// Registers the same twelve values that Copy carries over.
void CameraParameters::Reflect(engine::Fields<CameraParameters>& fields) {
    fields.Field("fieldOfView", &CameraParameters::fieldOfView);
    fields.Field("smoothness", &CameraParameters::smoothness);
    fields.Field("maxSpeedWithTarget", &CameraParameters::maxSpeedWithTarget);
    fields.Field("maxSpeedWithDirection", &CameraParameters::maxSpeedWithDirection);
    fields.Field("thresholdZ", &CameraParameters::thresholdZ);
    fields.Field("thresholdX", &CameraParameters::thresholdX);
    fields.Field("height", &CameraParameters::height);
    fields.Field("distance", &CameraParameters::distance);
    fields.Field("angleX", &CameraParameters::angleX);
    fields.Field("angleY", &CameraParameters::angleY);
    fields.Field("percentageOfDistanceTowardEnemy", &CameraParameters::percentageOfDistanceTowardEnemy);
    fields.Field("unitsInFrontOfPlayer", &CameraParameters::unitsInFrontOfPlayer);
}

}  // namespace gloam
