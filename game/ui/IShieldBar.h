#pragma once

namespace gloam {

// The bar of an enemy's shield gauge: its fill, and the animations when the gauge breaks and refills.
class IShieldBar {
public:
    virtual void SetProgress(float progress) = 0;
    virtual void Show() = 0;
    virtual void Break() = 0;

protected:
    ~IShieldBar() = default;
};

}  // namespace gloam
