/*
 * Turns a map's bindings into the slots its actions read, and passes enabling, disabling and
 * evaluation on to those actions. Resolve asks the asset for the usable devices, builds a fresh
 * slot list per action through SlotsFor and hands it to ReplaceSlots, whether or not the map is
 * enabled. Plain bindings give a slot per matching control, while a composite gathers its parts
 * into one. Callbacks can switch the map on or off during the loops, so enabled_ is read again as
 * they run.
 */
#include "engine/input/InputActionMap.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NameMatch.h"

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& action : actions_) {
        if (EqualsIgnoreCase(action->name(), nameOrId) || action->id() == nameOrId) return action.get();
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("Cannot find action '" + std::string(nameOrId) + "' in map '" + name_ + "'");
    }
    return nullptr;
}

void InputActionMap::Enable() {
    if (enabled_) return;
    // Set before the loop, so a callback sees the map as on and a nested Enable returns at once.
    enabled_ = true;
    for (const auto& action : actions_) {
        // A callback may have switched the map off again.
        if (!enabled_) return;
        action->Enable();
    }
}

void InputActionMap::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    double now = Time::unscaledTimeAsDouble();
    for (const auto& action : actions_) {
        // A cancel callback may have switched the map on again; the actions not yet reached stay on.
        if (enabled_) return;
        action->Disable(now);
    }
}

void InputActionMap::Evaluate(double now, int updateCount) {
    for (const auto& action : actions_) {
        // Tested per action, not once before the loop: if the map goes off part-way, the remaining
        // actions are skipped.
        if (enabled_) action->Evaluate(now, updateCount);
    }
}

void InputActionMap::Resolve(double now) {
    std::vector<InputDevice*> devices = asset_->UsableDevices();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->ReplaceSlots(SlotsFor(static_cast<int>(i), devices), now);
    }
}

std::vector<BindingSlot> InputActionMap::SlotsFor(int actionIndex, const std::vector<InputDevice*>& devices) const {
    std::vector<BindingSlot> slots;
    const InputAction& action = *actions_[static_cast<std::size_t>(actionIndex)];
    for (std::size_t b = 0; b < bindings_.size(); ++b) {
        int binding = static_cast<int>(b);
        // Parts carry their composite's action index, so they would pass the first test; without
        // the second they would also become plain slots of their own.
        if (setups_[b].action != actionIndex || bindings_[b].isPartOfComposite) continue;
        // The mask is not asked about the composite itself but about its parts, in
        // AddCompositeSlot. A composite therefore survives with whichever parts match.
        if (bindings_[b].isComposite) {
            AddCompositeSlot(binding, action, devices, slots);
        } else if (BindingActive(binding)) {
            AddPlainSlots(binding, action, devices, slots);
        }
    }
    return slots;
}

void InputActionMap::AddPlainSlots(int binding, const InputAction& action, const std::vector<InputDevice*>& devices,
                                   std::vector<BindingSlot>& out) const {
    const BindingSetup& setup = setups_[static_cast<std::size_t>(binding)];
    for (InputDevice* device : devices) {
        for (InputControl* control : setup.path.Match(*device)) {
            BindingSlot slot;
            slot.binding = binding;
            slot.control = control;
            // The binding's processors go in ahead of the action's. A mismatch in either list
            // drops this control alone, and the half-filled slot with it.
            if (!MakeProcessors(setup.processors, control->valueType(), binding, slot.processors)) continue;
            if (!MakeProcessors(action.processorList_, control->valueType(), binding, slot.processors)) continue;
            // Interactions on the binding replace those of the action, whereas processors add up.
            const auto& interactions = setup.interactions.empty() ? action.interactionList_ : setup.interactions;
            for (const NamedParameters& description : interactions) {
                slot.interactions.push_back(asset_->system().interactions().Create(description));
            }
            out.push_back(std::move(slot));
        }
    }
}

void InputActionMap::AddCompositeSlot(int binding, const InputAction& action, const std::vector<InputDevice*>& devices,
                                      std::vector<BindingSlot>& out) const {
    const BindingSetup& setup = setups_[static_cast<std::size_t>(binding)];
    BindingSlot slot;
    slot.binding = binding;
    slot.mode = setup.mode;
    // Parts sit directly behind their composite, so the first binding that is no part ends the
    // run: with the composite at 1 and parts at 2 to 5, the loop stops at 6.
    for (std::size_t j = static_cast<std::size_t>(binding) + 1; j < bindings_.size() && bindings_[j].isPartOfComposite;
         ++j) {
        int partBinding = static_cast<int>(j);
        if (!BindingActive(partBinding)) continue;
        for (InputDevice* device : devices) {
            for (InputControl* control : setups_[j].path.Match(*device)) {
                BindingSlot::Part part;
                part.binding = partBinding;
                part.part = setups_[j].part;
                part.control = control;
                if (!MakeProcessors(setups_[j].processors, control->valueType(), partBinding, part.processors)) continue;
                slot.parts.push_back(std::move(part));
            }
        }
    }
    // With no part left by the mask and the devices, the composite gives no slot at all.
    if (slot.parts.empty()) return;
    if (!MakeProcessors(setup.processors, InputValueType::Vector2, binding, slot.processors)) return;
    if (!MakeProcessors(action.processorList_, InputValueType::Vector2, binding, slot.processors)) return;
    const auto& interactions = setup.interactions.empty() ? action.interactionList_ : setup.interactions;
    for (const NamedParameters& description : interactions) {
        slot.interactions.push_back(asset_->system().interactions().Create(description));
    }
    out.push_back(std::move(slot));
}

bool InputActionMap::BindingActive(int binding) const {
    const std::optional<InputBinding>& mask = asset_->bindingMask();
    return !mask || mask->Matches(bindings_[static_cast<std::size_t>(binding)]);
}

bool InputActionMap::MakeProcessors(const std::vector<NamedParameters>& descriptions, InputValueType type, int binding,
                                    std::vector<std::unique_ptr<InputProcessor>>& out) const {
    // On failure, out may already hold the processors made before the mismatch, so the caller must
    // discard the slot or part it was filling.
    for (const NamedParameters& description : descriptions) {
        std::unique_ptr<InputProcessor> processor = asset_->system().processors().Create(description);
        if (processor->valueType() != type) {
            // Only a wildcard path can reach a control of the wrong type; the reader checks the others.
            Log::Error(Describe(binding) + ": processor '" + description.name + "' takes a " +
                       ToString(processor->valueType()) + ", not a " + ToString(type) + "; the control is left out");
            return false;
        }
        out.push_back(std::move(processor));
    }
    return true;
}

std::string InputActionMap::Describe(int binding) const {
    const InputBinding& b = bindings_[static_cast<std::size_t>(binding)];
    // A composite's path states its kind, so its name identifies it better.
    const std::string& what = b.isComposite || b.path.empty() ? b.name : b.path;
    return asset_->name() + ": map '" + name_ + "', action '" + b.action + "', binding '" + what + "'";
}

}  // namespace engine
