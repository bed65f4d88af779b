#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

class InputDevice;
class InputSystem;

// A parsed input-actions document: maps of actions, their bindings and the control schemes. It belongs to
// one input system, which updates it every frame while it lives; it must not outlive that system.
class InputActionAsset : public std::enable_shared_from_this<InputActionAsset> {
public:
    // Reads the document's JSON text with the current application's input system. A bad document throws
    // std::invalid_argument naming `sourceName` and the map, action or binding at fault.
    static std::shared_ptr<InputActionAsset> FromJson(std::string_view json, std::string_view sourceName);
    static std::shared_ptr<InputActionAsset> FromJson(InputSystem& system, std::string_view json,
                                                      std::string_view sourceName);

    explicit InputActionAsset(InputSystem& system, std::string name);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    InputSystem& system() const { return *system_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }

    // By name or id; "Map/Action" narrows an action to one map. Names compare without regard to case.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction& action) const;
    // Every action, map by map.
    std::vector<InputAction*> actions() const;
    // Every binding, map by map.
    std::vector<InputBinding> bindings() const;
    // The index in bindings() of the first binding the mask matches, and its action; -1 and none if none.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    // -1 when no scheme has the name.
    int FindControlSchemeIndex(std::string_view name) const;
    const InputControlScheme* FindControlSchemeForDevice(const InputDevice& device) const;

    // With a mask set, only the bindings it matches are used.
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask);
    // With a list set, bindings resolve only to those devices.
    const std::optional<std::vector<InputDevice*>>& devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);

    bool enabled() const;
    void Enable();
    void Disable();

private:
    friend class InputActionAssetReader;
    friend class InputSystem;

    // Binds every map again to the present devices, keeping the state of bindings that stay.
    void Resolve();
    bool resolvePending() const { return resolvePending_; }
    void Evaluate(double now, int updateCount);
    void ForgetDevice(const InputDevice& device);
    std::vector<InputDevice*> UsableDevices() const;
    friend class InputActionMap;

    InputSystem* system_;
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<InputDevice*>> devices_;
    bool resolvePending_ = false;
};

}  // namespace engine
