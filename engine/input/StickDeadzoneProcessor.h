#pragma once

#include "engine/input/InputProcessor.h"

namespace engine {

// Radial dead zone: lengths below `min` read as centred, above `max` as full, and are rescaled in between.
class StickDeadzoneProcessor : public InputProcessorOf<Vector2> {
public:
    float min = 0.125f;
    float max = 0.925f;

    Vector2 Process(Vector2 value, const InputControl* control) override;
    void Validate() const override;
};

}  // namespace engine
