/*
 * Decides whether a control scheme covers a device. One requirement is enough, either "*" or a
 * bracketed layout equal to the device's apart from case; the optional and OR flags play no part.
 */
#include "engine/input/InputControlScheme.h"

#include "engine/input/InputDevice.h"
#include "engine/input/NameMatch.h"

namespace engine {

bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
    for (const DeviceRequirement& requirement : deviceRequirements) {
        const std::string& path = requirement.devicePath;
        if (path == "*") return true;
        bool bracketed = path.size() > 2 && path.front() == '<' && path.back() == '>';
        if (bracketed && EqualsIgnoreCase(path.substr(1, path.size() - 2), device.layout())) return true;
    }
    return false;
}

}  // namespace engine
