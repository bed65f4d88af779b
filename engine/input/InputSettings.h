#pragma once

namespace engine {

// Thresholds shared by controls, actions and interactions.
struct InputSettings {
    // A button or trigger counts as pressed from this actuation on.
    static constexpr float defaultPressPoint = 0.5f;
    // A pressed action releases below this share of its press point, so an analog trigger resting near the
    // press point does not chatter.
    static constexpr float buttonReleaseThreshold = 0.75f;
    // Changes smaller than this do not make a device the last one used.
    static constexpr float lastUsedThreshold = 0.01f;
};

}  // namespace engine
