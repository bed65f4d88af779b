/*
 * Gives input values a common size, 0 for none, the absolute value for a float and the length for
 * a vector, so one threshold serves them all, and words the type errors.
 */
#include "engine/input/InputValue.h"

#include <cmath>

namespace engine {

const char* ToString(InputValueType type) {
    switch (type) {
        case InputValueType::None: return "nothing";
        case InputValueType::Float: return "float";
        case InputValueType::Vector2: return "Vector2";
    }
    return "nothing";
}

float InputValue::magnitude() const {
    switch (type) {
        case InputValueType::None: return 0.0f;
        case InputValueType::Float: return std::fabs(x);
        case InputValueType::Vector2: return std::sqrt(x * x + y * y);
    }
    return 0.0f;
}

void InputValue::ThrowMismatch(std::string_view owner, const char* wanted) const {
    // Reads like "a processor's input gives a Vector2, not a float".
    throw std::invalid_argument(std::string(owner) + " gives a " + ToString(type) + ", not a " + wanted);
}

}  // namespace engine
