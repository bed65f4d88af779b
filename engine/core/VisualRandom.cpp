/*
 * Reduces one generator draw to an integer range by remainder, in 64 bits so a wide range cannot
 * overflow.
 */
#include "engine/core/VisualRandom.h"

namespace engine {

int VisualRandom::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator_.NextUInt() % span));
}

}  // namespace engine
