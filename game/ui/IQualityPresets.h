#pragma once

namespace gloam {

// The scene's quality presets as a level applies them when it starts.
class IQualityPresets {
public:
    virtual ~IQualityPresets() = default;
    // Applies and stores the player's preset.
    virtual void SetLevelQuality() = 0;
};

}  // namespace gloam
