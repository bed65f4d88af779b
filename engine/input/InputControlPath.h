#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputControl;
class InputDevice;

// A binding's control path: "<Layout>/control/child", '*' for any device or inside names ("touch*"), and
// "{Usage}" for controls by usage ("*/{Submit}"). Matched without regard to case; an empty path matches
// nothing.
class InputControlPath {
public:
    // Throws std::invalid_argument for a malformed path.
    static InputControlPath Parse(std::string_view text);

    const std::string& text() const { return text_; }
    bool empty() const { return components_.empty(); }
    bool anyDevice() const { return layout_ == "*"; }
    const std::string& layout() const { return layout_; }

    bool MatchesDevice(const InputDevice& device) const;
    std::vector<InputControl*> Match(const InputDevice& device) const;

private:
    struct Component {
        std::string text;
        bool usage = false;
    };

    void Collect(InputControl& control, std::size_t depth, std::vector<InputControl*>& out) const;
    bool ComponentMatches(const Component& component, const InputControl& control) const;

    std::string text_;
    std::string layout_;
    std::vector<Component> components_;
};

}  // namespace engine
