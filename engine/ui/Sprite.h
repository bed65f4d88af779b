#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace engine {

// A picture for UI images: headless, only its name and size.
struct Sprite {
    std::string name;
    Rect rect;
    // The picture file it was read from, for drawing; empty for sprites made in code.
    std::string file{};
};

}  // namespace engine
