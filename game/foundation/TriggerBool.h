#pragma once

#include "game/foundation/HandlerList.h"

namespace gloam {

// A boolean that calls `onTrue` or `onFalse`, then `onValueChanged`, whenever its value changes.
class TriggerBool {
public:
    TriggerBool() = default;
    explicit TriggerBool(bool value) : value_(value) {}
    virtual ~TriggerBool() = default;

    bool Value() const { return value_; }
    void SetValue(bool value);
    operator bool() const { return value_; }

    // Calls `onTrue` or `onFalse` for the current value (not `onValueChanged`), so freshly wired handlers
    // see the start value.
    virtual void Init();

    HandlerList<> onTrue;
    HandlerList<> onFalse;
    HandlerList<> onValueChanged;

private:
    bool value_ = false;
};

}  // namespace gloam
