#pragma once

#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/ShakeCSS.h"

namespace gloam {

// One leap along a curved arc, copied from its region when it starts so that it outlives the region: a
// quadratic Bezier from the take-off point to the landing point whose control point stands above a spot
// between them, flown over the style's duration with the progress its curve gives.
class JumpArc {
public:
    JumpArc(engine::Vector3 landing, std::shared_ptr<EaseCSS> css, std::shared_ptr<ShakeCSS> takeOffShake,
            std::shared_ptr<ShakeCSS> landingShake, float midPoint, float midHeight);

    engine::Vector3 landing() const { return landing_; }
    const std::shared_ptr<EaseCSS>& css() const { return css_; }

    // Shakes the camera and starts the flight from `from`, rolling its duration.
    void TakeOff(engine::Vector3 from);
    // A flight of no length lands at once instead of dividing by it.
    bool Flying() const { return elapsed_ <= duration_ && duration_ > 0.0f; }
    float progress() const { return progress_; }
    engine::Vector3 Position() const;
    void Advance(float seconds);
    // Puts `body` on the landing point and shakes the camera.
    void Land(engine::Transform& body) const;

private:
    engine::Vector3 landing_;
    std::shared_ptr<EaseCSS> css_;
    std::shared_ptr<ShakeCSS> takeOffShake_;
    std::shared_ptr<ShakeCSS> landingShake_;
    float midPoint_;
    float midHeight_;
    engine::Vector3 from_;
    engine::Vector3 control_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    float progress_ = 0.0f;
};

}  // namespace gloam
