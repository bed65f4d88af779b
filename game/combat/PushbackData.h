#pragma once

#include "engine/math/Vector3.h"

namespace gloam {

// A knockback request from an attack: only the horizontal part of `direction` is used, as given (callers
// pass a unit vector); the factors scale the victim's own force and frames.
struct PushbackData {
    PushbackData() = default;
    PushbackData(engine::Vector3 pushDirection, float force, float time)
        : direction(pushDirection), forceFactor(force), timeFactor(time) {}

    engine::Vector3 direction;
    float forceFactor = 1.0f;
    float timeFactor = 1.0f;
};

}  // namespace gloam
