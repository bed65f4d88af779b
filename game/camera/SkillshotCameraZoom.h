#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraParameters.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class Joystick;

// On the hero: zooms the camera out while the touch joystick holds a skill shot's aim and back when the hold
// ends, for special attacks that ask for it.
class SkillshotCameraZoom final : public engine::Behaviour {
public:
    bool isActive = true;
    engine::Ref<Joystick> joystick;
    engine::Ref<CameraMovement> cameraMovement;
    std::shared_ptr<CameraParameters> zoomOutParameters;
    std::shared_ptr<EaseCSS> zoomOutEase;
    // The look remembered at the zoom-out.
    std::shared_ptr<CameraParameters> tempCamParams;

    void ZoomOut();
    void ZoomIn();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<SkillshotCameraZoom>& fields);

private:
    void RefreshActive(const EventParam&);
    void Listen(bool listen);

    int hooks_[3] = {-1, -1, -1};
    bool listening_ = false;
};

}  // namespace gloam
