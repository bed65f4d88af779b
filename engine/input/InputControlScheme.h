#pragma once

#include <string>
#include <vector>

namespace engine {

class InputDevice;

// A named set of devices the game can be played with, and the binding group its bindings carry.
struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;  // "<Keyboard>"
        bool isOptional = false;
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> deviceRequirements;

    bool SupportsDevice(const InputDevice& device) const;
};

}  // namespace engine
