#pragma once

#include <string>

namespace gloam {

// A bar that shows a value against its maximum; points stats set every bar attached to them.
class IProgressBar {
public:
    // The filled fraction, 0 to 1.
    virtual float progress() const = 0;
    virtual void SetProgress(float value) = 0;
    virtual void Set(float current, float max) = 0;
    virtual void SetText(float current, float max) = 0;
    virtual void SetText(const std::string& text) = 0;
    // Rebuilds the separator marks for a maximum.
    virtual void SetSeparators(float maxValue) = 0;

protected:
    ~IProgressBar() = default;
};

}  // namespace gloam
