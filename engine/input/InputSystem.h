#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Notifier.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputInteraction.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/NamedRegistry.h"

namespace engine {

class InputActionAsset;
class InputControl;
class InputDevice;

using InputProcessorRegistry = NamedRegistry<InputProcessor>;
using InputInteractionRegistry = NamedRegistry<InputInteraction>;

// The input-action system: the devices, their event stream, and the action assets. It updates once per
// frame right after time advances: it applies the queued state events in order, then reads every enabled
// action, so every callback of the frame sees this frame's input.
class InputSystem : public FrameSystem {
public:
    explicit InputSystem(Application& app);
    ~InputSystem() override;

    static InputSystem& Current() { return Application::Current().GetService<InputSystem>(); }

    // The device is named after its layout, with a number when there is one already ("Gamepad1").
    template <class T>
    T& AddDevice() {
        auto device = std::make_unique<T>();
        T& result = *device;
        Add(std::move(device));
        return result;
    }
    // Its queued events are dropped and every asset lets go of it. Not during the input update.
    void RemoveDevice(InputDevice& device);
    const std::vector<std::unique_ptr<InputDevice>>& devices() const { return devices_; }
    // The first device of the type.
    template <class T>
    T* GetDevice() const {
        for (const auto& device : devices_) {
            if (auto* match = dynamic_cast<T*>(device.get())) return match;
        }
        return nullptr;
    }
    InputDevice* FindDevice(std::string_view name) const;

    // The device of the latest state event that moved a control beyond a small threshold; none before that.
    InputDevice* lastUsedDevice() const { return lastUsedDevice_; }

    // Every event, before it is applied, with its device.
    Notifier<const InputEvent&, InputDevice&> onEvent;
    // At the start of each update, before queued events are applied: where drivers feed devices.
    Notifier<> onBeforeUpdate;
    // Calls `reaction` once, at the next press of any button of any device. Returns an id for cancelling.
    int CallOnceOnAnyButtonPress(std::function<void(InputControl&)> reaction);
    void CancelAnyButtonPress(int id);

    // Processors and interactions by name; the built-ins are "StickDeadzone" and "Hold".
    InputProcessorRegistry& processors() { return processors_; }
    InputInteractionRegistry& interactions() { return interactions_; }
    // One device of each built-in layout, never fed, for checking documents against.
    const InputDevice* LayoutPrototype(std::string_view layout) const;

    // Counts updates; "this frame" queries compare against it.
    int updateCount() const { return updateCount_; }
    bool updating() const { return updating_; }

    // Engine side.
    void QueueStateEvent(InputDevice& device, const std::vector<float>& state);
    void RegisterAsset(const std::shared_ptr<InputActionAsset>& asset);
    void Update();

private:
    void OnFrame() override { Update(); }
    struct AnyButtonReaction {
        int id;
        std::function<void(InputControl&)> reaction;
    };

    void Add(std::unique_ptr<InputDevice> device);
    void Process();
    void Apply(const InputEvent& event);
    void EvaluateAssets();
    void NotifyAnyButton(InputControl& control);
    std::vector<std::shared_ptr<InputActionAsset>> LiveAssets();
    void ResolveAssets();

    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::vector<std::unique_ptr<InputDevice>> prototypes_;
    std::vector<InputEvent> queue_;
    std::vector<std::weak_ptr<InputActionAsset>> assets_;
    std::vector<AnyButtonReaction> anyButton_;
    int nextReactionId_ = 1;
    int nextDeviceId_ = 1;
    InputDevice* lastUsedDevice_ = nullptr;
    InputProcessorRegistry processors_{"processor"};
    InputInteractionRegistry interactions_{"interaction"};
    int updateCount_ = 0;
    bool updating_ = false;
};

}  // namespace engine
