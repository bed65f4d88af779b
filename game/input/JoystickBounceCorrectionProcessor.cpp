/*
 * Compares each stick read with the last accepted one and returns zero for a suspected bounce, so
 * it depends on reads arriving in order.
 */
#include "game/input/JoystickBounceCorrectionProcessor.h"

#include <cmath>

#include "engine/input/InputSystem.h"

namespace gloam {
namespace {

constexpr int kMostCorrectedReads = 2;

// Zero counts as positive.
float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// With a threshold of 1, going from 0.8 to -0.3 counts, while 0.3 to -0.3 is too small a jump.
bool Bounced(float value, float last, float threshold) {
    return std::fabs(value - last) >= threshold && std::fabs(Sign(value) - Sign(last)) > 0.1f;
}

}  // namespace

void JoystickBounceCorrectionProcessor::Initialize() {
    engine::InputSystem::Current().processors().Register<JoystickBounceCorrectionProcessor>(
        kName, {{"maxThreshold", &JoystickBounceCorrectionProcessor::maxThreshold}});
}

engine::Vector2 JoystickBounceCorrectionProcessor::Process(engine::Vector2 value, const engine::InputControl*) {
    bool flagged = Bounced(value.x, _lastRealInputVector.x, maxThreshold) ||
                   Bounced(value.y, _lastRealInputVector.y, maxThreshold);
    // Corrected reads leave the stored vector alone, so a real reversal gives zero twice and
    // passes on the third read.
    if (flagged && _framesCorrected < kMostCorrectedReads) {
        ++_framesCorrected;
        return engine::Vector2::zero();
    }
    _lastRealInputVector = value;
    _framesCorrected = 0;
    return value;
}

}  // namespace gloam
