#pragma once

namespace gloam {

// What opens the in-level settings screen when the player pauses from the keyboard or gamepad. The HUD
// implements it; the input handler finds it in the scene.
class IPauseScreenOpener {
public:
    virtual void OpenPauseScreen() = 0;

protected:
    virtual ~IPauseScreenOpener() = default;
};

}  // namespace gloam
