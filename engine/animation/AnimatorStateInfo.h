#pragma once

#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace engine {

// A snapshot of one state being played on a layer.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    // Whole loops plus the fraction of the current one; keeps growing past 1 for clips that do not loop.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of the state's clip
    float speed = 1.0f;
    float speedMultiplier = 1.0f;  // the value of the state's speed parameter, 1 without one
    bool loop = false;

    // The short name ("Idle") or the full path ("Base Layer.Idle").
    bool IsName(std::string_view name) const {
        int hash = HashAnimatorName(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return HashAnimatorName(tag) == tagHash; }
};

}  // namespace engine
