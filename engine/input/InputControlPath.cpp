/*
 * Parses a binding's control path into a device layout and a list of components, then walks a
 * device's control tree with them. Each component is tested against one level of the tree,
 * starting at the device's top-level controls, and the controls that pass the last one are
 * collected. Syntax errors surface while parsing, so matching works on well-formed components
 * only.
 */
#include "engine/input/InputControlPath.h"

#include <stdexcept>

#include "engine/input/InputDevice.h"
#include "engine/input/NameMatch.h"

namespace engine {
namespace {

[[noreturn]] void Malformed(std::string_view text, std::string_view why) {
    throw std::invalid_argument("control path '" + std::string(text) + "' " + std::string(why));
}

}  // namespace

// "<Gamepad>/leftStick/up" gives the layout "Gamepad" and the components "leftStick" and "up".
InputControlPath InputControlPath::Parse(std::string_view text) {
    InputControlPath path;
    path.text_ = std::string(text);
    // Empty text is no error: it leaves a path without components, which MatchesDevice turns down
    // for every device.
    if (text.empty()) return path;
    std::size_t slash = text.find('/');
    std::string_view device = text.substr(0, slash);
    if (device == "*") {
        path.layout_ = "*";
    } else if (device.size() > 2 && device.front() == '<' && device.back() == '>') {
        path.layout_ = std::string(device.substr(1, device.size() - 2));
    } else {
        Malformed(text, "must start with <Layout> or *");
    }
    if (slash == std::string_view::npos) Malformed(text, "names no control");
    std::string_view rest = text.substr(slash + 1);
    while (true) {
        std::size_t next = rest.find('/');
        std::string_view part = rest.substr(0, next);
        // This also catches a trailing slash: "<Gamepad>/" leaves an empty rest.
        if (part.empty()) Malformed(text, "has an empty part");
        Component component;
        if (part.front() == '{') {
            // The size test rejects "{}", which would otherwise become a usage without a name.
            if (part.size() < 3 || part.back() != '}') Malformed(text, "has an unclosed usage");
            component.text = std::string(part.substr(1, part.size() - 2));
            component.usage = true;
        } else {
            if (part.find_first_of("<>{}") != std::string_view::npos) Malformed(text, "has a stray bracket");
            component.text = std::string(part);
        }
        path.components_.push_back(std::move(component));
        if (next == std::string_view::npos) break;
        rest = rest.substr(next + 1);
    }
    return path;
}

bool InputControlPath::MatchesDevice(const InputDevice& device) const {
    return !empty() && (anyDevice() || EqualsIgnoreCase(layout_, device.layout()));
}

std::vector<InputControl*> InputControlPath::Match(const InputDevice& device) const {
    std::vector<InputControl*> result;
    // This test also protects Collect, which reads the first component and so needs a path that is
    // not empty.
    if (!MatchesDevice(device)) return result;
    for (const auto& control : device.controls()) Collect(*control, 0, result);
    return result;
}

void InputControlPath::Collect(InputControl& control, std::size_t depth, std::vector<InputControl*>& out) const {
    if (!ComponentMatches(components_[depth], control)) return;
    if (depth + 1 == components_.size()) {
        out.push_back(&control);
        return;
    }
    for (const auto& child : control.children()) Collect(*child, depth + 1, out);
}

bool InputControlPath::ComponentMatches(const Component& component, const InputControl& control) const {
    // A usage is compared whole; '*' works as a wildcard in names only.
    if (component.usage) return control.HasUsage(component.text);
    return GlobMatchIgnoreCase(component.text, control.name());
}

}  // namespace engine
