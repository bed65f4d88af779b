#pragma once

#include <string>

namespace engine {

// A call that a clip makes at a point of its time. The receiving handler picks which argument it reads.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    int functionHash = 0;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

}  // namespace engine
