#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/routines/RoutineHandle.h"
#include "game/camera/CameraParameters.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

class PlayerCharacter;
class PlayerInputHandler;

// The gameplay camera rig: this object follows a focus point ahead of the hero (or between the hero and its
// enemy) late in the frame and carries the yaw; the child `pivot` carries the height, distance and pitch and
// holds the main camera. The rig works on a copy of its parameters and tweens that copy toward other sets.
// Every frame it pushes its yaw into the hero's input handlers, so input is camera-relative.
class CameraMovement final : public engine::Behaviour {
public:
    // While set, CameraTween is ignored.
    bool locked = false;
    // While clear, the rig does nothing per frame.
    bool isFollowing = true;
    engine::Ref<engine::Transform> pivot;
    // The overlay camera of the interface; made at start when unset.
    engine::Ref<engine::Camera> uiCamera;
    std::shared_ptr<EaseCSS> defaultEaseCSS;
    std::shared_ptr<CameraParameters> defaultParameters;
    float pivotSmoothness = 3.0f;
    // The rails change it for a while.
    float currentPivotSmoothness = 3.0f;

    // The asset the rig is at or tweening to, and the working copy read every frame.
    const std::shared_ptr<CameraParameters>& targetParameters() const { return targetParameters_; }
    CameraParameters& currentParameters() const { return *currentParameters_; }
    float cameraMaxSpeed() const { return cameraMaxSpeed_; }

    // Ignored while locked or when `to` is already the target.
    void CameraTween(std::shared_ptr<CameraParameters> to, std::shared_ptr<EaseCSS> easeCSS, bool overrideSmoothness,
                     float smoothnessValue);
    void CameraToDefaultTween();
    // Places the rig at once from the working values.
    void Snap();
    // None restores the default mover.
    void SetCustomCameraMovement(std::function<void()> movement);
    void MoveCameraDefault();
    void UpdateInputHandlersAngle(float inputAngle);

    engine::Vector3 focusPosition() const;
    // The hero's focus is a live enemy (a breakable object does not count).
    bool hasTarget() const;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::Fields<CameraMovement>& fields);

private:
    engine::Camera* MainCamera() const;
    void SetFieldOfView(float fieldOfView);
    void MakeUICamera(engine::Camera& mainCamera);
    engine::Routine TweenRoutine(std::shared_ptr<CameraParameters> to, std::shared_ptr<EaseCSS> easeCSS,
                                 bool overrideSmoothness, float smoothnessValue);

    std::function<void()> lateUpdater_;
    std::shared_ptr<CameraParameters> targetParameters_;
    std::shared_ptr<CameraParameters> currentParameters_ = std::make_shared<CameraParameters>();
    engine::Ref<PlayerCharacter> playerCharacter_;
    engine::Ref<engine::Transform> playerCharacterTransform_;
    std::vector<engine::Ref<PlayerInputHandler>> playerInputHandlers_;
    engine::Vector3 prevFocusPosition_;
    engine::Vector3 prevPlayerPosition_;
    engine::Vector3 velocity_;
    engine::RoutineHandle tween_;
    float cameraMaxSpeed_ = 0.0f;
};

}  // namespace gloam
