#pragma once

namespace engine {

// A wait whose condition an object decides; polled once per frame.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

}  // namespace engine
