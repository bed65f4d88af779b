#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace engine {

// The source of draws that only change how things look (evasion ghosts, random looks): like the engine's
// source in its ranges, but apart from it, so showing more or fewer effects never shifts the game's draws.
// The application seeds it from the run's seed.
class VisualRandom {
public:
    // While one lives, the engine's source draws from this one too, for looks that roll through code shared
    // with the game (a style's random amounts, a label's drift). Never kept across a routine's wait.
    class Scope {
    public:
        Scope() { ++scopes_; }
        ~Scope() { --scopes_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
    // This source's generator while a scope lives; none otherwise.
    static RandomGenerator* Active() { return scopes_ > 0 ? &generator_ : nullptr; }

    static void InitState(std::uint32_t seed) { generator_.Seed(seed); }
    static float value() { return static_cast<float>(generator_.NextUInt() / 4294967295.0); }
    // [min, max]
    static float Range(float min, float max) { return min + value() * (max - min); }
    // [min, max); min when max <= min
    static int Range(int min, int max);

private:
    static inline RandomGenerator generator_{2};
    static inline int scopes_ = 0;
};

}  // namespace engine
