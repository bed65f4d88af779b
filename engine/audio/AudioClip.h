#pragma once

#include <string>

namespace engine {

// A sound. Headless, only its name and length in seconds are known.
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

}  // namespace engine
