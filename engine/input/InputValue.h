#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class InputValueType { None, Float, Vector2 };

const char* ToString(InputValueType type);

// What a control, composite or action reads: nothing, a float or a 2D vector.
struct InputValue {
    InputValueType type = InputValueType::None;
    float x = 0.0f;
    float y = 0.0f;

    static InputValue Of(float value) { return {InputValueType::Float, value, 0.0f}; }
    static InputValue Of(Vector2 value) { return {InputValueType::Vector2, value.x, value.y}; }

    bool isNone() const { return type == InputValueType::None; }
    float magnitude() const;
    Vector2 AsVector2() const { return {x, y}; }

    // Nothing reads as the type's default; a value of another type is an error naming `owner`.
    template <class T>
    T As(std::string_view owner) const;

    // Exact, so that every change of a control counts.
    friend bool operator==(const InputValue& a, const InputValue& b) {
        return a.type == b.type && a.x == b.x && a.y == b.y;
    }

private:
    [[noreturn]] void ThrowMismatch(std::string_view owner, const char* wanted) const;
};

template <class T>
T InputValue::As(std::string_view owner) const {
    if (isNone()) return T{};
    if constexpr (std::is_same_v<T, float>) {
        if (type == InputValueType::Float) return x;
        ThrowMismatch(owner, "float");
    } else if constexpr (std::is_same_v<T, Vector2>) {
        if (type == InputValueType::Vector2) return AsVector2();
        ThrowMismatch(owner, "Vector2");
    } else if constexpr (std::is_same_v<T, Vector3>) {
        ThrowMismatch(owner, "Vector3");
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        ThrowMismatch(owner, "Quaternion");
    } else {
        static_assert(std::is_same_v<T, float>, "input values read as float, Vector2, Vector3 or Quaternion");
    }
}

}  // namespace engine
