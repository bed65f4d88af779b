#pragma once

#include <string_view>

namespace engine {

// Direct questions about the keyboard, without an action: false when there is no keyboard (or no running
// Application). Keys by name as bindings write them ("w", "f2", "space").
struct KeyQuery {
    // Whether the key went down in this frame's input update.
    static bool WasPressedThisFrame(std::string_view key);
    static bool IsPressed(std::string_view key);
};

}  // namespace engine
