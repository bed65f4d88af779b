/*
 * Builds a keyboard as one named button control per key, and finds keys by name for the press,
 * release and query helpers. Typed text takes a separate path: it gathers in pendingText_, and
 * each BeginUpdate moves it to textThisFrame_.
 */
#include "engine/input/Keyboard.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

const char* const kKeys[] = {
    "space", "enter", "tab", "backquote", "quote", "semicolon", "comma", "period", "slash", "backslash",
    "leftBracket", "rightBracket", "minus", "equals", "upArrow", "downArrow", "leftArrow", "rightArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", "leftMeta", "rightMeta",
    "contextMenu", "backspace", "pageDown", "pageUp", "home", "end", "insert", "delete", "capsLock", "numLock",
    "printScreen", "scrollLock", "pause", "numpadEnter", "numpadDivide", "numpadMultiply", "numpadPlus",
    "numpadMinus", "numpadPeriod", "numpadEquals",
};

}  // namespace

Keyboard::Keyboard() : InputDevice("Keyboard") {
    AddButton(nullptr, "escape", {"Back", "Cancel"});
    for (const char* name : kKeys) {
        std::string key = name;
        if (key == "enter" || key == "numpadEnter") {
            AddButton(nullptr, key, {"Submit"});
        } else {
            AddButton(nullptr, key);
        }
    }
    for (char c = 'a'; c <= 'z'; ++c) AddButton(nullptr, std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) AddButton(nullptr, std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) AddButton(nullptr, std::string("numpad") + c);
    for (int i = 1; i <= 12; ++i) AddButton(nullptr, "f" + std::to_string(i));
}

InputControl& Keyboard::key(std::string_view name) const {
    InputControl* control = TryGetControl(name);
    // A missing control and one that is not a button are both refused, so a misspelled key name
    // throws instead of reading as unpressed.
    if (control == nullptr || !control->isButton()) {
        throw std::invalid_argument("Keyboard has no key '" + std::string(name) + "'");
    }
    return *control;
}

void Keyboard::BeginUpdate() {
    // Runs even when nothing was typed, so text lasts for one update. The clear is needed because
    // a moved-from string has an unspecified value, and TypeText would append to whatever was
    // left.
    textThisFrame_ = std::move(pendingText_);
    pendingText_.clear();
}

}  // namespace engine
