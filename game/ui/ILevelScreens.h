#pragma once

namespace gloam {

class IScreen;

// The level's screens that the level controller shows directly, outside the navigation stack.
class ILevelScreens {
public:
    virtual ~ILevelScreens() = default;
    // None when the level has no such screen.
    virtual IScreen* VictoryScreen() = 0;
    virtual IScreen* DebugScreen() = 0;
};

}  // namespace gloam
