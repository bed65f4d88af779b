/*
 * Loads an asset from JSON, answers lookups over its maps, bindings and control schemes, and
 * decides when the maps bind again to devices. A loaded asset is resolved first and then
 * registered with its input system. Setting the binding mask or the device list ends in Resolve,
 * which waits while the system is updating and otherwise hands one timestamp to the maps. While
 * resolving, the maps read the mask and UsableDevices back from the asset, so both must hold their
 * new values before Resolve runs.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/InputActionAssetReader.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NameMatch.h"

namespace engine {

std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json, std::string_view sourceName) {
    return FromJson(InputSystem::Current(), json, sourceName);
}

std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(InputSystem& system, std::string_view json,
                                                             std::string_view sourceName) {
    std::shared_ptr<InputActionAsset> asset = InputActionAssetReader::Read(system, json, sourceName);
    // Binds the maps before the system learns of the asset, so a throw while resolving leaves
    // nothing registered.
    asset->Resolve();
    system.RegisterAsset(asset);
    return asset;
}

InputActionAsset::InputActionAsset(InputSystem& system, std::string name) : system_(&system), name_(std::move(name)) {}

// No callbacks on the way out: their listeners may be gone already.
InputActionAsset::~InputActionAsset() = default;

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& map : maps_) {
        // The first match in document order wins. One pass tests name and id together, so an
        // earlier map whose name matches beats a later one whose id does. Ids compare exactly,
        // with case.
        if (EqualsIgnoreCase(map->name(), nameOrId) || map->id() == nameOrId) return map.get();
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("Cannot find action map '" + std::string(nameOrId) + "' in '" + name_ + "'");
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // Splits at the first slash: "Player/Jump" looks for Jump in the map Player alone, with no
    // fallback to other maps. Without a slash the first map that has the action answers, so map
    // order decides between equal names.
    std::size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
        if (InputAction* action = map != nullptr ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr) return action;
    } else {
        for (const auto& map : maps_) {
            if (InputAction* action = map->FindAction(nameOrId)) return action;
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("Cannot find action '" + std::string(nameOrId) + "' in '" + name_ + "'");
    }
    return nullptr;
}

bool InputActionAsset::Contains(const InputAction& action) const { return &action.actionMap().asset() == this; }

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> result;
    for (const auto& map : maps_) {
        for (const auto& action : map->actions()) result.push_back(action.get());
    }
    return result;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> result;
    for (const auto& map : maps_) result.insert(result.end(), map->bindings().begin(), map->bindings().end());
    return result;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    int index = 0;
    for (const auto& map : maps_) {
        // index runs on across the maps while b starts again in each. With maps of 3 and 2
        // bindings, a match at b = 1 in the second map returns 4, its place in bindings().
        for (std::size_t b = 0; b < map->bindings().size(); ++b, ++index) {
            if (!mask.Matches(map->bindings()[b])) continue;
            int actionIndex = map->setups_[b].action;
            if (actionIndex >= 0) action = map->actions()[static_cast<std::size_t>(actionIndex)].get();
            return index;
        }
    }
    return -1;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < schemes_.size(); ++i) {
        if (EqualsIgnoreCase(schemes_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

const InputControlScheme* InputActionAsset::FindControlSchemeForDevice(const InputDevice& device) const {
    for (const InputControlScheme& scheme : schemes_) {
        if (scheme.SupportsDevice(device)) return &scheme;
    }
    return nullptr;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask_ = std::move(mask);
    Resolve();
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    // The whole list is checked before devices_ changes, so a throw leaves the earlier list and
    // the current slots in place.
    if (devices) {
        for (InputDevice* device : *devices) {
            if (device == nullptr || !device->added()) {
                throw std::invalid_argument(name_ + ": devices must be devices of the input system");
            }
        }
    }
    devices_ = std::move(devices);
    Resolve();
}

bool InputActionAsset::enabled() const {
    return std::any_of(maps_.begin(), maps_.end(), [](const auto& map) { return map->enabled(); });
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) map->Disable();
}

void InputActionAsset::Resolve() {
    // Slots must not change under an update that is reading them; the update resolves at its end.
    if (system_->updating()) {
        resolvePending_ = true;
        return;
    }
    resolvePending_ = false;
    double now = Time::unscaledTimeAsDouble();
    for (const auto& map : maps_) map->Resolve(now);
}

void InputActionAsset::Evaluate(double now, int updateCount) {
    for (const auto& map : maps_) map->Evaluate(now, updateCount);
}

void InputActionAsset::ForgetDevice(const InputDevice& device) {
    // A list that loses its last device stays set but empty, so UsableDevices then returns no
    // device instead of falling back to all of them.
    if (devices_) std::erase(*devices_, &device);
}

std::vector<InputDevice*> InputActionAsset::UsableDevices() const {
    if (devices_) return *devices_;
    std::vector<InputDevice*> all;
    for (const auto& device : system_->devices()) all.push_back(device.get());
    return all;
}

}  // namespace engine
