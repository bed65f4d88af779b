#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// The "2DVector" composite: four parts up, down, left, right, each fed by any number of bindings.
class Vector2Composite {
public:
    static constexpr const char* kName = "2DVector";
    enum class Mode { DigitalNormalized = 0, Digital = 1, Analog = 2 };
    static constexpr int kPartCount = 4;

    // -1 for a name that is not a part.
    static int PartIndex(std::string_view name);

    // Digital modes read each part as pressed or not; DigitalNormalized then makes diagonals unit length.
    static Vector2 Evaluate(const std::array<float, kPartCount>& parts, Mode mode);
};

}  // namespace engine
