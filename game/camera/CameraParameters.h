#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace gloam {

// The look of the gameplay camera (an authored asset): lens, follow smoothing and speed limits, the pivot's
// offset and angles, and how the focus point is framed. The rig works on a copy and tweens it toward others.
class CameraParameters : public engine::DataAsset {
public:
    float fieldOfView = 60.0f;  // degrees, vertical
    float smoothness = 0.2f;    // seconds to catch up with the focus
    // Speed limits of the rig on top of the hero's own speed, with and without an enemy in focus.
    float maxSpeedWithTarget = 5.0f;
    float maxSpeedWithDirection = 0.0f;
    // Carried along with the rest; nothing reads them yet.
    float thresholdZ = 0.0f;
    float thresholdX = 0.0f;
    float height = 22.0f;
    float distance = -18.0f;  // behind the rig
    float angleX = 55.0f;     // the pivot's pitch
    float angleY = 0.0f;      // the rig's yaw
    // Where the focus lies between the hero (0) and its enemy (1).
    float percentageOfDistanceTowardEnemy = 0.5f;
    float unitsInFrontOfPlayer = 3.0f;

    void Copy(const CameraParameters& other);

    static void Reflect(engine::Fields<CameraParameters>& fields);
};

}  // namespace gloam
