#pragma once

namespace gloam {

// A bar that shows a value against its maximum; points stats set every bar attached to them.
class IProgressBar {
public:
    virtual void Set(float current, float max) = 0;

protected:
    ~IProgressBar() = default;
};

}  // namespace gloam
