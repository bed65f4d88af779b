#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Notifier.h"
#include "engine/input/BindingSlot.h"
#include "engine/input/InputActionPhase.h"
#include "engine/input/InputValue.h"
#include "engine/input/NamedParameters.h"

namespace engine {

class InputActionMap;
class InputControl;

// Button: started and performed on press, cancelled on release. Value: started on actuation, performed on
// every change, cancelled back at rest. PassThrough: performed on every change of any bound control.
enum class InputActionType { Value, Button, PassThrough };

// An action of a map. Its bindings are read once per input update; the strongest binding drives it.
class InputAction {
public:
    // What a phase callback receives.
    class CallbackContext {
    public:
        CallbackContext(InputAction& action, InputActionPhase phase, InputControl* control, InputValue value,
                        double time, double startTime)
            : action_(&action), phase_(phase), control_(control), value_(value), time_(time), startTime_(startTime) {}

        InputAction& action() const { return *action_; }
        InputActionPhase phase() const { return phase_; }
        bool started() const { return phase_ == InputActionPhase::Started; }
        bool performed() const { return phase_ == InputActionPhase::Performed; }
        bool canceled() const { return phase_ == InputActionPhase::Canceled; }
        // The control that drove the action; none when nothing did.
        InputControl* control() const { return control_; }
        // The value at this callback; the type's default once cancelled.
        template <class T>
        T ReadValue() const {
            return value_.As<T>(action_->DebugName());
        }
        double time() const { return time_; }
        double startTime() const { return startTime_; }
        double duration() const { return time_ - startTime_; }

    private:
        InputAction* action_;
        InputActionPhase phase_;
        InputControl* control_;
        InputValue value_;
        double time_;
        double startTime_;
    };

    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    const std::string& processors() const { return processors_; }
    const std::string& interactions() const { return interactions_; }
    bool initialStateCheck() const { return initialStateCheck_; }
    InputActionMap& actionMap() const { return *map_; }
    // "Map/Action"
    std::string DebugName() const;

    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }
    bool inProgress() const { return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed; }

    // The driving binding's value; the type's default at rest.
    template <class T>
    T ReadValue() const {
        return value_.As<T>(DebugName());
    }
    float magnitude() const { return actuation_; }
    bool IsPressed() const { return pressed_; }
    // Within this frame's input update.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    InputControl* activeControl() const { return activeControl_; }
    // Every control the action's bindings resolve to on the present devices.
    std::vector<InputControl*> controls() const;

    Notifier<const CallbackContext&> started;
    Notifier<const CallbackContext&> performed;
    Notifier<const CallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputActionAssetReader;

    void Enable();
    void Disable(double now);
    void Evaluate(double now, int updateCount);
    void ReplaceSlots(std::vector<BindingSlot> slots, double now);
    void ReadRaw(BindingSlot& slot);
    void StartSlot(BindingSlot& slot);
    void ReadSlot(BindingSlot& slot);
    void UpdatePressed(int updateCount);
    int Strongest() const;
    void Drive(int slot);
    void EvaluateButton(double now);
    void EvaluateValue(double now);
    void EvaluatePassThrough(double now);
    void EvaluateInteractions(double now);
    std::vector<InputActionPhase> Interact(BindingSlot& slot, double now);
    bool FireAll(const std::vector<InputActionPhase>& phases, double now);
    // False when a callback switched the action off or on again, which ends this update's work on it.
    bool Fire(InputActionPhase phase, double now);
    void ResetRuntime();

    InputActionMap* map_;
    std::string name_;
    std::string id_;
    InputActionType type_;
    std::string expectedControlType_;
    std::string processors_;
    std::string interactions_;
    bool initialStateCheck_ = false;
    std::vector<NamedParameters> processorList_;
    std::vector<NamedParameters> interactionList_;

    std::vector<BindingSlot> slots_;
    bool interactive_ = false;
    bool enabled_ = false;
    int serial_ = 0;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    int driver_ = -1;
    InputValue value_;
    InputValue lastPerformed_;
    float actuation_ = 0.0f;
    InputControl* activeControl_ = nullptr;
    double startTime_ = 0;
    bool pressed_ = false;
    int pressedUpdate_ = -1;
    int releasedUpdate_ = -1;
    int performedUpdate_ = -1;
    int currentUpdate_ = -1;
};

}  // namespace engine
