#pragma once

namespace gloam {

// The marker a region pulses while something it counts stands inside (the HUD's region indicator).
class IRegionIndicator {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    ~IRegionIndicator() = default;
};

}  // namespace gloam
