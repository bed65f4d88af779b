#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The member names of an enumeration, for data files. Give each stored enum a function found by
// argument-dependent lookup, next to the enum (for a nested enum, in the enclosing namespace):
//
//   inline engine::EnumDescription<GameplayType> ReflectEnum(GameplayType) {
//       return {"GameplayType", {{"MOBILE", GameplayType::MOBILE}, {"PC", GameplayType::PC}}};
//   }
//
// Files name a member ("PC") or, as older files do, give its number (1). With `flags` set the members are
// bits, and a value may combine several: "POS|ROT" or 6.
template <class E>
struct EnumDescription {
    std::string_view name;
    std::vector<std::pair<std::string_view, E>> members;
    bool flags = false;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
    { ReflectEnum(value) } -> std::same_as<EnumDescription<E>>;
};

template <DescribedEnum E>
const EnumDescription<E>& EnumDescriptionOf() {
    static const EnumDescription<E> description = ReflectEnum(E{});
    return description;
}

}  // namespace engine
