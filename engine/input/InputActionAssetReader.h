#pragma once

#include <memory>
#include <string_view>

namespace engine {

class InputActionAsset;
class InputSystem;

// Builds an asset from the document's JSON text: "name", "maps" (each with "name", "id", "actions" and
// "bindings") and "controlSchemes". Every error is a std::invalid_argument naming the source and the map,
// action, binding or scheme at fault.
class InputActionAssetReader {
public:
    static std::shared_ptr<InputActionAsset> Read(InputSystem& system, std::string_view json,
                                                  std::string_view sourceName);

private:
    class Impl;
};

}  // namespace engine
