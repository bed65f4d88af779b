#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/input/InputActionPhase.h"
#include "engine/input/InputInteraction.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/InputValue.h"
#include "engine/input/Vector2Composite.h"

namespace engine {

class InputControl;

// One resolved source of an action: a control of a plain binding, or a whole composite with its part
// controls. Processors and interactions belong to the slot, so their state is the binding's own.
struct BindingSlot {
    struct Part {
        int binding = -1;
        int part = -1;
        InputControl* control = nullptr;
        std::vector<std::unique_ptr<InputProcessor>> processors;
    };

    int binding = -1;                 // index in the map's bindings
    InputControl* control = nullptr;  // none for a composite
    std::vector<Part> parts;
    Vector2Composite::Mode mode = Vector2Composite::Mode::DigitalNormalized;
    std::vector<std::unique_ptr<InputProcessor>> processors;  // the binding's, then the action's
    std::vector<std::unique_ptr<InputInteraction>> interactions;

    // Read once per input update: the raw value, and after the processors.
    InputValue raw;
    InputValue value;
    float magnitude = 0.0f;
    InputControl* activeControl = nullptr;

    // Without an initial state check a slot counts only once its value has moved from where it was when the
    // action was enabled.
    InputValue baseline;
    bool live = false;
    InputValue previous;  // the raw value a pass-through action last saw

    InputActionPhase interactionPhase = InputActionPhase::Waiting;
    int activeInteraction = -1;

    bool isComposite() const { return control == nullptr; }
    bool SameSource(const BindingSlot& other) const { return binding == other.binding && control == other.control; }
    // Carries a binding's state over when its action is bound again.
    void TakeStateOf(BindingSlot& old) {
        processors = std::move(old.processors);
        interactions = std::move(old.interactions);
        for (Part& part : parts) {
            for (Part& oldPart : old.parts) {
                if (oldPart.binding == part.binding && oldPart.control == part.control) {
                    part.processors = std::move(oldPart.processors);
                }
            }
        }
        raw = old.raw;
        value = old.value;
        magnitude = old.magnitude;
        baseline = old.baseline;
        live = old.live;
        previous = old.previous;
        interactionPhase = old.interactionPhase;
        activeInteraction = old.activeInteraction;
    }

    void ResetInteractions() {
        interactionPhase = InputActionPhase::Waiting;
        activeInteraction = -1;
        for (auto& interaction : interactions) interaction->Reset();
    }
};

}  // namespace engine
