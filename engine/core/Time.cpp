/*
 * Checks the adjustable time settings before storing them and restores the clock's starting
 * values.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is rejected
    // too.
    if (!(seconds > 0) || !std::isfinite(seconds)) throw std::invalid_argument("fixedDeltaTime must be positive");
    fixedDeltaTime_ = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0) || !std::isfinite(scale)) throw std::invalid_argument("timeScale must be zero or positive");
    timeScale_ = scale;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    time_ = unscaledTime_ = fixedTime_ = realtime_ = 0;
    frameCount_ = 0;
    targetFrameRate_ = -1;
    inFixedStep_ = false;
}

}  // namespace engine
