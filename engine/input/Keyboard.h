#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputDevice.h"

namespace engine {

// Keys by name as bindings write them: "a" to "z", "0" to "9", "space", "enter", "escape", "leftShift",
// "upArrow", "f1" to "f12", "numpad0" to "numpad9" and the rest of a full keyboard.
class Keyboard : public InputDevice {
public:
    Keyboard();

    InputControl& key(std::string_view name) const;
    bool IsPressed(std::string_view name) const { return key(name).isPressed(); }
    // Whether the key went down in this frame's input update.
    bool WasPressedThisFrame(std::string_view name) const { return key(name).wasPressedThisFrame(); }
    bool WasReleasedThisFrame(std::string_view name) const { return key(name).wasReleasedThisFrame(); }

    void Press(std::string_view name) { SetControl(key(name), 1.0f); }
    void Release(std::string_view name) { SetControl(key(name), 0.0f); }

    // Text typed: characters as the keyboard layout and any composition made them (UTF-8), apart from the
    // keys. A driver types; the text shows in textThisFrame() from the next input update until the one after.
    void TypeText(std::string_view text) { pendingText_ += text; }
    const std::string& textThisFrame() const { return textThisFrame_; }

protected:
    void BeginUpdate() override;

private:
    std::string pendingText_;
    std::string textThisFrame_;
};

}  // namespace engine
