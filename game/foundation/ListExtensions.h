#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace gloam {

struct ListExtensions {
    // An element drawn by the engine's random source; the default value for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& source) {
        if (source.empty()) return T{};
        int index = engine::Random::Range(0, static_cast<int>(source.size()));
        return source[static_cast<std::size_t>(index)];
    }
};

}  // namespace gloam
