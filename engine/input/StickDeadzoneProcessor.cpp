/*
 * Rescales a stick vector by its length and keeps its direction.
 */
#include "engine/input/StickDeadzoneProcessor.h"

#include <stdexcept>

namespace engine {

Vector2 StickDeadzoneProcessor::Process(Vector2 value, const InputControl*) {
    float length = value.magnitude();
    // The zero test matters when min is 0, where a centred stick would divide 0 by 0.
    if (length < min || length == 0.0f) return Vector2::zero();
    // With min 0.125 and max 0.925, a length of 0.525 gives 0.4 / 0.8 = 0.5.
    float scaled = length >= max ? 1.0f : (length - min) / (max - min);
    return value * (scaled / length);
}

void StickDeadzoneProcessor::Validate() const {
    // Equal bounds would divide by zero.
    if (!(min >= 0.0f && min < max)) {
        throw std::invalid_argument("StickDeadzone needs 0 <= min < max");
    }
}

}  // namespace engine
