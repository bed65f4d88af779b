/*
 * Computes a leap step by step for a caller that calls TakeOff, then reads Position and calls
 * Advance while Flying holds, and finishes with Land.
 */
#include "game/world/JumpArc.h"

#include <algorithm>
#include <utility>

#include "game/camera/CameraShaker.h"
#include "game/foundation/Tween.h"

namespace gloam {
namespace {

void Shake(const std::shared_ptr<ShakeCSS>& css) {
    if (CameraShaker* shaker = CameraShaker::Instance().Get()) shaker->Shake(css.get());
}

}  // namespace

JumpArc::JumpArc(engine::Vector3 landing, std::shared_ptr<EaseCSS> css, std::shared_ptr<ShakeCSS> takeOffShake,
                 std::shared_ptr<ShakeCSS> landingShake, float midPoint, float midHeight)
    : landing_(landing),
      css_(std::move(css)),
      takeOffShake_(std::move(takeOffShake)),
      landingShake_(std::move(landingShake)),
      midPoint_(midPoint),
      midHeight_(midHeight) {}

void JumpArc::TakeOff(engine::Vector3 from) {
    from_ = from;
    // From (0, 0, 0) to (0, 0, 8) with midpoint 0.75 and height 10, the control point is (0, 10,
    // 6).
    control_ = from + (landing_ - from) * std::clamp(midPoint_, 0.0f, 1.0f) + engine::Vector3::up() * midHeight_;
    Shake(takeOffShake_);
    duration_ = css_ != nullptr ? css_->duration.amount() : 0.0f;
    elapsed_ = 0.0f;
    progress_ = 0.0f;
}

engine::Vector3 JumpArc::Position() const { return Tween::GetSimpleBezierPoint3(from_, control_, landing_, progress_); }

void JumpArc::Advance(float seconds) {
    elapsed_ += seconds;
    // Call only while Flying holds, which guarantees a style and a duration above zero.
    progress_ = css_->curve.Evaluate(elapsed_ / duration_);
}

void JumpArc::Land(engine::Transform& body) const {
    // Sets the exact end point, since the last step can overshoot the duration.
    body.SetPosition(landing_);
    Shake(landingShake_);
}

}  // namespace gloam
