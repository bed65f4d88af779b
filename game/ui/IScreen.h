#pragma once

namespace gloam {

// The screen contract of the navigation stack. Its operations come with the screens themselves.
class IScreen {
public:
    virtual ~IScreen() = default;
};

}  // namespace gloam
