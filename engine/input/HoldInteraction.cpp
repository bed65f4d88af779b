/*
 * Times how long a control stays pressed, from readings passed in once per Process call. The start
 * time is kept between calls, and a release cancels both before and after the hold has performed.
 */
#include "engine/input/HoldInteraction.h"

#include <stdexcept>

#include "engine/input/InputSettings.h"

namespace engine {
namespace {
// Frame times summed in floating point land a hair either side of a whole duration.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void HoldInteraction::Process(InputInteractionContext& context) {
    float press = pressPoint > 0.0f ? pressPoint : InputSettings::defaultPressPoint;
    float release = press * InputSettings::buttonReleaseThreshold;
    if (context.phase() == InputActionPhase::Waiting) {
        if (!context.ControlIsActuated(press)) return;
        pressedAt_ = context.time();
        context.Started();
    }
    if (context.magnitude() < release) {
        context.Canceled();
        return;
    }
    // Pressed at 10.0 with a duration of 0.4, it performs on the first call from about 10.4 on.
    if (context.phase() == InputActionPhase::Started && context.time() - pressedAt_ + kTimeTolerance >= duration) context.Performed();
}

void HoldInteraction::Validate() const {
    // Written as a negated comparison so that NaN is refused too.
    if (!(duration >= 0.0f)) throw std::invalid_argument("Hold needs a duration of 0 or more seconds");
    if (!(pressPoint >= 0.0f && pressPoint <= 1.0f)) throw std::invalid_argument("Hold needs a press point from 0 to 1");
}

}  // namespace engine
