/*
 * Numbers component classes in the order they are first asked about, from 1, since typeNumber()
 * uses 0 for not yet known.
 */
#include "engine/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace engine::detail {

std::uint32_t DynamicTypeNumber(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    auto [it, added] = numbers.try_emplace(std::type_index(type), static_cast<std::uint32_t>(numbers.size() + 1));
    return it->second;
}

}  // namespace engine::detail
