/*
 * Declares the map as the owner of its actions and of the binding data they are resolved from. The
 * lists are filled while the asset is read; afterwards the asset drives Resolve and Evaluate, and
 * callers look up actions and switch the map on or off.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"
#include "engine/input/BindingSetup.h"

namespace engine {

class InputActionAsset;
class InputDevice;

// A named group of actions and their bindings, switched on and off as a whole.
class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, std::string name, std::string id);
    // Not copyable: the actions refer back to this map, and the map owns them through unique_ptr.
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return *asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // By name (case-insensitive) or id; none, or std::invalid_argument when asked to throw.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    bool enabled() const { return enabled_; }
    // Disabling cancels the map's actions in progress, inside this call.
    void Enable();
    void Disable();

private:
    friend class InputActionAsset;
    friend class InputActionAssetReader;
    friend class InputAction;

    void Resolve(double now);
    std::vector<BindingSlot> SlotsFor(int actionIndex, const std::vector<InputDevice*>& devices) const;
    void AddPlainSlots(int binding, const InputAction& action, const std::vector<InputDevice*>& devices,
                       std::vector<BindingSlot>& out) const;
    void AddCompositeSlot(int binding, const InputAction& action, const std::vector<InputDevice*>& devices,
                          std::vector<BindingSlot>& out) const;
    bool BindingActive(int binding) const;
    bool MakeProcessors(const std::vector<NamedParameters>& descriptions, InputValueType type, int binding,
                        std::vector<std::unique_ptr<InputProcessor>>& out) const;
    std::string Describe(int binding) const;
    void Evaluate(double now, int updateCount);

    // A plain back pointer, not ownership; the asset owns the map.
    InputActionAsset* asset_;
    std::string name_;
    std::string id_;
    // BindingSetup::action is a position in this list, so reordering or removing actions would
    // redirect bindings.
    std::vector<std::unique_ptr<InputAction>> actions_;
    // Order matters: a composite is followed directly by its parts.
    std::vector<InputBinding> bindings_;
    // Parallel to bindings_: setups_[b] is the parsed form of bindings_[b], so both must change
    // together.
    std::vector<BindingSetup> setups_;
    bool enabled_ = false;
};

}  // namespace engine
