/*
 * Owns the input devices and runs the per-frame update that carries queued state events to the
 * action assets. Each update lets drivers feed devices, takes the queue, then shows every event to
 * listeners before applying it, and at the end has the live assets read the result. Devices are
 * held by ownership, assets only weakly, and events point at their device without owning it. The
 * updating flag therefore bars adding or removing devices while an update walks them, and each
 * such change makes the assets resolve again.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/HoldInteraction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSettings.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/NameMatch.h"
#include "engine/input/StickDeadzoneProcessor.h"
#include "engine/input/Touchscreen.h"

namespace engine {
namespace {

// Holds the flag up for one scope and lowers it even when an exception leaves it; a flag left up
// would turn every later Update into a no-op. It lowers rather than restores, so scopes on one
// flag must not nest.
class UpdateScope {
public:
    explicit UpdateScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdateScope() { flag_ = false; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

InputSystem::InputSystem(Application& app) : FrameSystem(app, ScheduledSlot("InputSystem")) {
    processors_.Register<StickDeadzoneProcessor>(
        "StickDeadzone", {{"min", &StickDeadzoneProcessor::min}, {"max", &StickDeadzoneProcessor::max}});
    interactions_.Register<HoldInteraction>(
        "Hold", {{"duration", &HoldInteraction::duration}, {"pressPoint", &HoldInteraction::pressPoint}});
    prototypes_.push_back(std::make_unique<Keyboard>());
    prototypes_.push_back(std::make_unique<Mouse>());
    prototypes_.push_back(std::make_unique<Gamepad>());
    prototypes_.push_back(std::make_unique<Touchscreen>());
}

InputSystem::~InputSystem() = default;

void InputSystem::Add(std::unique_ptr<InputDevice> device) {
    if (updating_) throw std::logic_error("Devices cannot be added during the input update");
    std::string name = device->layout();
    // With "Gamepad" and "Gamepad1" present the next one becomes "Gamepad2"; a name freed by
    // removal is given out again.
    for (int number = 1; FindDevice(name) != nullptr; ++number) name = device->layout() + std::to_string(number);
    device->AttachTo(*this, nextDeviceId_++, std::move(name));
    devices_.push_back(std::move(device));
    ResolveAssets();
}

void InputSystem::RemoveDevice(InputDevice& device) {
    if (updating_) throw std::logic_error("Devices cannot be removed during the input update");
    auto it = std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d.get() == &device; });
    if (it == devices_.end()) throw std::invalid_argument(device.name() + " is not a device of this input system");
    // Taking ownership first keeps the device alive until the end of this function, while the
    // queue and the assets still refer to it.
    std::unique_ptr<InputDevice> owned = std::move(*it);
    devices_.erase(it);
    // Events hold a plain pointer to their device, which would dangle in the next update.
    std::erase_if(queue_, [&](const InputEvent& event) { return &event.device() == &device; });
    if (lastUsedDevice_ == &device) lastUsedDevice_ = nullptr;
    // Assets let go while the device still exists, so cancel callbacks can still read its controls.
    for (const auto& asset : LiveAssets()) asset->ForgetDevice(device);
    ResolveAssets();
    owned->Detach();
}

InputDevice* InputSystem::FindDevice(std::string_view name) const {
    for (const auto& device : devices_) {
        if (EqualsIgnoreCase(device->name(), name)) return device.get();
    }
    return nullptr;
}

int InputSystem::CallOnceOnAnyButtonPress(std::function<void(InputControl&)> reaction) {
    if (!reaction) throw std::invalid_argument("An any-button reaction needs a function");
    anyButton_.push_back({nextReactionId_, std::move(reaction)});
    return nextReactionId_++;
}

void InputSystem::CancelAnyButtonPress(int id) {
    // Reaches only reactions still waiting; those already taken out for a press run anyway.
    std::erase_if(anyButton_, [id](const AnyButtonReaction& r) { return r.id == id; });
}

const InputDevice* InputSystem::LayoutPrototype(std::string_view layout) const {
    for (const auto& prototype : prototypes_) {
        if (EqualsIgnoreCase(prototype->layout(), layout)) return prototype.get();
    }
    return nullptr;
}

void InputSystem::QueueStateEvent(InputDevice& device, const std::vector<float>& state) {
    queue_.emplace_back(InputEvent::kStateEvent, device, Time::unscaledTimeAsDouble(), state);
}

void InputSystem::RegisterAsset(const std::shared_ptr<InputActionAsset>& asset) { assets_.push_back(asset); }

void InputSystem::Update() {
    // A callback that calls Update from within an update gets no nested one.
    if (updating_) return;
    Process();
    for (const auto& asset : LiveAssets()) {
        // Pending resolves wait until Process has ended, so they do not happen in the middle of
        // its evaluation.
        if (asset->resolvePending()) asset->Resolve();
    }
}

void InputSystem::Process() {
    UpdateScope scope(updating_);
    // Raised before anything else, so button changes and action reads of this update carry the
    // same number.
    ++updateCount_;
    RunGuarded(nullptr, "Input driver", [this] { onBeforeUpdate.Invoke(); });
    for (const auto& device : devices_) device->BeginUpdate();
    // Events queued by drivers above are still included; those queued by listeners or actions
    // below wait for the next update, and the walk is not disturbed by a growing queue.
    std::vector<InputEvent> events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& event : events) {
        RunGuarded(nullptr, "Input event listener", [&] { onEvent.Invoke(event, event.device()); });
        // A press released within the same frame (or the reverse) still reaches the actions: they read it first.
        if (event.device().TurnsBackButtonsOf(event.state(), updateCount_)) EvaluateAssets();
        Apply(event);
    }
    // Runs even without events, so that actions see time pass while a control is simply held.
    EvaluateAssets();
}

void InputSystem::EvaluateAssets() {
    double now = Time::unscaledTimeAsDouble();
    for (const auto& asset : LiveAssets()) asset->Evaluate(now, updateCount_);
}

void InputSystem::Apply(const InputEvent& event) {
    InputDevice& device = event.device();
    // Must be asked before ApplyState, after which the event no longer differs from the device.
    bool used = event.ChangesAnyControl(InputSettings::lastUsedThreshold);
    std::vector<InputControl*> pressed = device.ApplyState(event.state(), updateCount_);
    if (used) lastUsedDevice_ = &device;
    for (InputControl* control : pressed) NotifyAnyButton(*control);
}

void InputSystem::NotifyAnyButton(InputControl& control) {
    // If one event presses two buttons, the first uses up the waiting reactions and the second
    // finds only those registered meanwhile.
    if (anyButton_.empty()) return;
    // Reactions registered while these run wait for a later press.
    std::vector<AnyButtonReaction> due = std::move(anyButton_);
    anyButton_.clear();
    for (auto& entry : due) RunGuarded(nullptr, "Any-button reaction", [&] { entry.reaction(control); });
}

std::vector<std::shared_ptr<InputActionAsset>> InputSystem::LiveAssets() {
    // The shared pointers keep each asset alive through the caller's loop, even if a callback
    // drops its last other owner.
    std::vector<std::shared_ptr<InputActionAsset>> live;
    std::erase_if(assets_, [](const std::weak_ptr<InputActionAsset>& a) { return a.expired(); });
    for (const auto& weak : assets_) {
        if (auto asset = weak.lock()) live.push_back(std::move(asset));
    }
    return live;
}

void InputSystem::ResolveAssets() {
    for (const auto& asset : LiveAssets()) asset->Resolve();
}

}  // namespace engine
