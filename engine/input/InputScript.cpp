/*
 * Turns script text into timed steps and plays them into the input devices. Parse checks the form
 * of each line and ties every step to its source and line number, which later errors quote. Attach
 * then checks screen, paths and values against the system's devices, and adds its listener only
 * when all of them pass, so a refused script feeds nothing. From then on the listener runs at the
 * start of each input update and sets the controls of the steps that have come due.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/rendering/Screen.h"

namespace engine {
namespace {

// Frame times summed in floating point land a hair short of a whole second.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::string> Words(const std::string& line) {
    // Without a '#', find gives npos and substr takes the whole line. A line with only a comment
    // yields no words and is skipped by Parse.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    // The whole word must be used up: "1.5x" stops at the x and is refused, as is "1920.5" for an
    // int. from_chars also reads "inf" and "nan", which isfinite turns away.
    return error == std::errc() && ptr == end && std::isfinite(out);
}

// Pointer positions and scrolls are pixels: beyond this they are no screen's.
constexpr float kFarthestPixel = 1e6f;

// Why the values do not fit the control; empty when they do.
std::string OutOfRange(const InputControl& control, const std::vector<float>& values) {
    auto within = [&](float low, float high) {
        return std::all_of(values.begin(), values.end(), [&](float v) { return v >= low && v <= high; });
    };
    switch (control.type()) {
        case ControlType::Button:
            return within(0.0f, 1.0f) ? "" : " takes 0 to 1";
        case ControlType::Axis:
            return within(-1.0f, 1.0f) ? "" : " takes -1 to 1";
        case ControlType::Vector2:
            // Vectors with directions, known by the Dpad reader or an "up" child, hold shares of
            // full tilt; the remaining ones are taken as pixels.
            if (control.reader() == StateReader::Dpad || control.FindChild("up") != nullptr) {
                return within(-1.0f, 1.0f) ? "" : " takes -1 to 1 on each axis";
            }
            return within(-kFarthestPixel, kFarthestPixel) ? "" : " takes pixels from -1000000 to 1000000";
        case ControlType::Integer:
            if (control.name() == "phase") return within(1.0f, 5.0f) ? "" : " takes a touch phase from 1 to 5";
            return within(0.0f, 16777216.0f) ? "" : " takes a whole number from 0";
        case ControlType::Group: break;
    }
    return "";
}

// Integer controls (a touch's id and phase) hold whole numbers that fit a float exactly.
bool IsWhole(float value) { return value == std::trunc(value) && std::abs(value) <= 16777216.0f; }

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    std::istringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before empty lines are skipped, so errors give the line's true place in the
        // text.
        ++lineNumber;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        std::string where = std::string(sourceName) + ":" + std::to_string(lineNumber);
        if (words[0] == "screen") {
            script.ParseScreen(words, where);
            continue;
        }
        if (words.size() < 3 || words.size() > 4) {
            throw std::invalid_argument(where + ": needs a time, a control path and one or two numbers");
        }
        Step step{0, {}, {}, where};
        if (!ParseNumber(words[0], step.time) || step.time < 0) {
            throw std::invalid_argument(where + ": '" + words[0] + "' is no time in seconds");
        }
        // Equal times are allowed and keep their order. Comparing with the last step is enough, as
        // the ones before it are already sorted; the listener in Attach relies on this, because it
        // stops at the first step that is not yet due.
        if (!script.steps_.empty() && step.time < script.steps_.back().time) {
            throw std::invalid_argument(where + ": " + words[0] + " s comes before the line above it; steps stand in "
                                        "time order");
        }
        try {
            step.path = InputControlPath::Parse(words[1]);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(where + ": " + e.what());
        }
        for (std::size_t i = 2; i < words.size(); ++i) {
            // Read as a float at once: through a double, a shortest float text can round to its neighbour.
            float value = 0;
            if (!ParseNumber(words[i], value)) throw std::invalid_argument(where + ": '" + words[i] + "' is no number");
            step.values.push_back(value);
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

void InputScript::ParseScreen(const std::vector<std::string>& words, const std::string& where) {
    if (words.size() != 3 || !ParseNumber(words[1], screenWidth_) || !ParseNumber(words[2], screenHeight_) ||
        screenWidth_ < 1 || screenHeight_ < 1) {
        throw std::invalid_argument(where + ": 'screen' takes a width and a height in whole pixels");
    }
    screenWhere_ = where;
}

// Positions are pixels of the screen they were taken on: elsewhere they would point at other places.
void InputScript::CheckScreen() const {
    // Width 0 means the script has no "screen" line, since ParseScreen refuses sizes below 1.
    if (screenWidth_ == 0) return;
    const bool positions = std::any_of(steps_.begin(), steps_.end(), [](const Step& step) {
        // Only two-number steps whose path ends in "/position" tie a script to a screen size; a
        // script of keys and sticks plays on any.
        return step.values.size() == 2 && step.path.text().ends_with("/position");
    });
    if (!positions || (screenWidth_ == Screen::width() && screenHeight_ == Screen::height())) return;
    throw std::invalid_argument(screenWhere_ + ": the positions were taken on a " + std::to_string(screenWidth_) + "x" +
                                std::to_string(screenHeight_) + " screen and this one is " + std::to_string(Screen::width()) +
                                "x" + std::to_string(Screen::height()) + "; play it headless or with --window " +
                                std::to_string(screenWidth_) + "x" + std::to_string(screenHeight_));
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("Cannot read the input script " + path);
    std::ostringstream text;
    text << file.rdbuf();
    // The path serves as source name, so a bad third line is reported as path:3.
    return Parse(text.str(), path);
}

void InputScript::Attach(InputSystem& system) const {
    CheckScreen();
    for (const Step& step : steps_) {
        // The count of numbers picks the value type: "0.5 0" needs a Vector2 control, a single "1"
        // one that reads as a float. One matched control of the other type refuses the whole
        // script, even if others would fit.
        InputValueType wanted = step.values.size() == 2 ? InputValueType::Vector2 : InputValueType::Float;
        bool matched = false;
        for (const auto& device : system.devices()) {
            for (InputControl* control : step.path.Match(*device)) {
                if (control->synthetic() || control->valueType() != wanted) {
                    throw std::invalid_argument(step.where + ": " + control->path() + " cannot take " +
                                                std::to_string(step.values.size()) + " number(s)");
                }
                if (control->type() == ControlType::Integer && !IsWhole(step.values[0])) {
                    throw std::invalid_argument(step.where + ": " + control->path() + " takes a whole number");
                }
                if (std::string why = OutOfRange(*control, step.values); !why.empty()) {
                    throw std::invalid_argument(step.where + ": " + control->path() + why);
                }
                matched = true;
            }
        }
        if (!matched) throw std::invalid_argument(step.where + ": '" + step.path.text() + "' names no control");
    }
    // Shared, because the system's notifier calls copies of its listeners.
    struct Progress {
        std::vector<Step> steps;
        std::size_t next = 0;
    };
    // The steps are copied, so the script itself may go away after Attach.
    auto progress = std::make_shared<Progress>(Progress{steps_, 0});
    system.onBeforeUpdate.Add([&system, progress] {
        // A clock at 0.9999999 counts as 1.0000009, so a step at 1.0 applies in this update and
        // not a frame late.
        double now = Time::unscaledTimeAsDouble() + kTimeTolerance;
        // Catches up on all steps due since the last update: after a long frame from 0.4 to 1.2,
        // steps at 0.5 and 1.0 both apply now, in order.
        for (; progress->next < progress->steps.size() && progress->steps[progress->next].time <= now; ++progress->next) {
            const Step& step = progress->steps[progress->next];
            // Devices are matched again as each step applies, so one added since Attach is fed
            // too.
            for (const auto& device : system.devices()) {
                for (InputControl* control : step.path.Match(*device)) {
                    if (step.values.size() == 2) {
                        device->SetControl(*control, Vector2(step.values[0], step.values[1]));
                    } else {
                        device->SetControl(*control, step.values[0]);
                    }
                }
            }
        }
    });
}

}  // namespace engine
