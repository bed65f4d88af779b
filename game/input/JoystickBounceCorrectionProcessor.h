#pragma once

#include "engine/input/InputProcessor.h"

namespace gloam {

// Filters the one-read flips a worn stick gives when it springs back past the centre: a jump of at least
// `maxThreshold` on an axis that also changes sign reads as centred, for at most two reads in a row.
class JoystickBounceCorrectionProcessor : public engine::InputProcessorOf<engine::Vector2> {
public:
    static constexpr const char* kName = "JoystickBounceCorrection";

    float maxThreshold = 1.0f;

    // Registers the processor by name; must run before the first document is read.
    static void Initialize();

    engine::Vector2 Process(engine::Vector2 value, const engine::InputControl* control) override;

private:
    engine::Vector2 _lastRealInputVector;
    int _framesCorrected = 0;
};

}  // namespace gloam
