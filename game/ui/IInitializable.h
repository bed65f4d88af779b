#pragma once

namespace gloam {

// A one-time set-up that a screen's owner calls before the screen is first shown.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Init() = 0;
};

}  // namespace gloam
