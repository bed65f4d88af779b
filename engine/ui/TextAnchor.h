#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where content sits in a box: a row (upper, middle, lower) and a column (left, centre, right).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The anchor as fractions of the box from its upper-left corner: x 0 left to 1 right, y 0 top to 1 bottom.
inline Vector2 AnchorFractions(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

inline EnumDescription<TextAnchor> ReflectEnum(TextAnchor) {
    return {"TextAnchor",
            {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}}};
}

}  // namespace engine
