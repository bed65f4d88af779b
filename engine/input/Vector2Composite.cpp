/*
 * Combines four part values into one direction, and maps part names to their places in the array.
 */
#include "engine/input/Vector2Composite.h"

#include "engine/input/InputSettings.h"
#include "engine/input/NameMatch.h"

namespace engine {
namespace {

// The order is a contract: PartIndex returns these positions, and Evaluate reads up, down, left
// and right as p[0] to p[3].
constexpr const char* kParts[Vector2Composite::kPartCount] = {"up", "down", "left", "right"};

}  // namespace

int Vector2Composite::PartIndex(std::string_view name) {
    for (int i = 0; i < kPartCount; ++i) {
        if (EqualsIgnoreCase(kParts[i], name)) return i;
    }
    return -1;
}

Vector2 Vector2Composite::Evaluate(const std::array<float, kPartCount>& parts, Mode mode) {
    std::array<float, kPartCount> p = parts;
    if (mode != Mode::Analog) {
        for (float& part : p) part = part >= InputSettings::defaultPressPoint ? 1.0f : 0.0f;
    }
    // Opposite parts cancel out. Up and right pressed give (1, 1), which normalizing shortens to
    // about (0.71, 0.71).
    Vector2 result(p[3] - p[2], p[0] - p[1]);
    return mode == Mode::DigitalNormalized ? result.normalized() : result;
}

}  // namespace engine
