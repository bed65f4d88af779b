#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A small deterministic generator (xoshiro128**), so sequences do not depend on the standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    double NextDouble();  // [0, 1)

private:
    std::uint32_t state_[4]{};
};

// The engine's random source: closed float ranges, integer ranges without their top.
class Random {
public:
    static void InitState(std::uint32_t seed) { generator_.Seed(seed); }
    static float value();                      // [0, 1]
    static float Range(float min, float max);  // [min, max]
    static int Range(int min, int max);        // [min, max); min when max <= min
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();

private:
    static inline RandomGenerator generator_{0};
};

// The game's shared generator: half-open ranges.
class SharedRandom {
public:
    static void Seed(std::uint32_t seed) { generator_.Seed(seed); }
    static int Next(int min, int max);  // [min, max); min when max <= min
    static int Next(int max) { return Next(0, max); }
    static double NextDouble() { return generator_.NextDouble(); }  // [0, 1)
    static float NextFloat(float min, float max) {
        return min + static_cast<float>(generator_.NextDouble()) * (max - min);
    }

private:
    static inline RandomGenerator generator_{1};
};

}  // namespace engine
