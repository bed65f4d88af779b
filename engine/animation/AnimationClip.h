#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/PropertyTrack.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the headless animator needs of a clip: how long it lasts, whether it loops, the calls it makes, how
// fast it carries its root and the fields it animates.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
    Vector3 rootVelocity;                // units per second of clip time, in the object's own space
    std::vector<PropertyTrack> tracks;   // one per animated field
};

}  // namespace engine
