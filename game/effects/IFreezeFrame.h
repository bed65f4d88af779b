#pragma once

namespace gloam {

class EaseCSS;

// The short slow-down of the game's time that marks a strong moment.
class IFreezeFrame {
public:
    // Stops a running freeze first; without a style it uses its own.
    virtual void Play(const EaseCSS* ease) = 0;

protected:
    virtual ~IFreezeFrame() = default;
};

}  // namespace gloam
