#pragma once

#include <type_traits>

#include "engine/input/InputValue.h"

namespace engine {

class InputControl;

// Turns a binding's value on its way to the action. Made once per binding and control, so it may keep state.
class InputProcessor {
public:
    virtual ~InputProcessor() = default;
    virtual InputValueType valueType() const = 0;
    virtual InputValue ProcessValue(InputValue value, const InputControl* control) = 0;
    // Throws std::invalid_argument when the parameters make no sense.
    virtual void Validate() const {}
};

// A processor of one value type; derive and write Process.
template <class T>
class InputProcessorOf : public InputProcessor {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2>, "processors take float or Vector2");

public:
    virtual T Process(T value, const InputControl* control) = 0;

    InputValueType valueType() const final {
        return std::is_same_v<T, float> ? InputValueType::Float : InputValueType::Vector2;
    }
    InputValue ProcessValue(InputValue value, const InputControl* control) final {
        return InputValue::Of(Process(value.As<T>("a processor's input"), control));
    }
};

}  // namespace engine
