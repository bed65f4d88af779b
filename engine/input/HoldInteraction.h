#pragma once

#include "engine/input/InputInteraction.h"

namespace engine {

// Starts on press, performs once held for `duration` seconds of real time, cancels on release.
class HoldInteraction : public InputInteraction {
public:
    static constexpr float kDefaultDuration = 0.4f;

    float duration = kDefaultDuration;
    float pressPoint = 0.0f;  // 0 = the default press point

    void Process(InputInteractionContext& context) override;
    void Reset() override { pressedAt_ = 0; }
    void Validate() const override;

private:
    double pressedAt_ = 0;
};

}  // namespace engine
