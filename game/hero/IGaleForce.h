#pragma once

namespace gloam {

// The hero's gale-force ability (a movement-speed bonus out of combat) as the anti-gale regions mute it.
class IGaleForce {
public:
    virtual void OnEnterAntiGaleForceRegion() = 0;
    virtual void OnExitAntiGaleForceRegion() = 0;

protected:
    virtual ~IGaleForce() = default;
};

}  // namespace gloam
