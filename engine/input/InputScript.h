#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControlPath.h"

namespace engine {

class InputSystem;

// Timed device input for headless runs. One step a line: the unscaled second it applies at, a control path
// and its value, one number for a button or an axis and two for a vector; '#' starts a comment.
//     0.5  <Keyboard>/space      1
//     1.0  <Gamepad>/leftStick   0.5 0
// A touch is the steps of its slot's press, position, id and phase (a whole number of TouchPhase: 1 began,
// 2 moved, 3 stationary, 4 ended, 5 canceled); a slot's phase ages by itself from one update to the next.
//     2.0  <Touchscreen>/touch0/press     1
//     2.0  <Touchscreen>/touch0/position  260 260
//     2.0  <Touchscreen>/touch0/touchId   1
//     2.0  <Touchscreen>/touch0/phase     1
// A line "screen W H" says the pixel size of the screen the pointer and touch positions were taken on; a
// script with positions is refused on a screen of another size.
//     screen 1920 1080
// A step sets the control on every device it matches, at the first input update at or after its time; the
// steps of one update apply in the order they stand.
class InputScript {
public:
    // Throws std::invalid_argument naming the source and line of a malformed step.
    static InputScript Parse(std::string_view text, std::string_view sourceName);
    static InputScript Load(const std::string& path);

    // Checks every step against the system's devices (and its positions against the screen's size), then
    // feeds them for as long as the system lives.
    void Attach(InputSystem& system) const;

    std::size_t size() const { return steps_.size(); }

private:
    struct Step {
        double time;
        InputControlPath path;
        std::vector<float> values;
        std::string where;
    };

    void ParseScreen(const std::vector<std::string>& words, const std::string& where);
    void CheckScreen() const;

    std::vector<Step> steps_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::string screenWhere_;
};

}  // namespace engine
