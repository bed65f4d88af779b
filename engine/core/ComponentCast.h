#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace detail {

// What dynamic_cast said of one class of component and one type asked for; Unknown until asked.
enum class CastAnswer : std::uint8_t { Unknown, No, Yes };

}  // namespace detail

// dynamic_cast<T*>(component), asked once per class of component and T: lookups by type walk every
// component of an object, and most of them are not a T.
template <class T>
T* ComponentCast(Component* component) {
    static std::vector<detail::CastAnswer> answers;
    const std::uint32_t number = component->typeNumber();
    if (number >= answers.size()) answers.resize(number + 1, detail::CastAnswer::Unknown);
    detail::CastAnswer& answer = answers[number];
    if (answer == detail::CastAnswer::Unknown) {
        answer = dynamic_cast<T*>(component) != nullptr ? detail::CastAnswer::Yes : detail::CastAnswer::No;
    }
    if (answer == detail::CastAnswer::No) return nullptr;
    // A component class reaches Component once and not virtually, so the plain cast finds the same object.
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine
