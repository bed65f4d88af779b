/*
 * Stores a changed value before calling handlers, so they read the new one; setting an equal value
 * is silent.
 */
#include "game/foundation/TriggerBool.h"

namespace gloam {

void TriggerBool::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    (value ? onTrue : onFalse).Invoke();
    onValueChanged.Invoke();
}

void TriggerBool::Init() { (value_ ? onTrue : onFalse).Invoke(); }

}  // namespace gloam
