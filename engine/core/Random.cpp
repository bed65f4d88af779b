/*
 * Turns a seed into four words of state and steps that state once per draw. Random takes its draws
 * from the active VisualRandom generator when there is one, otherwise from its own, so those draws
 * leave the game's sequence untouched; SharedRandom reads only its own generator.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/VisualRandom.h"

namespace engine {
namespace {

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

// The span is taken in 64 bits because max - min can exceed an int. With min 3 and max 8 the span
// is 5, so a draw of 12 gives 3 + 2 = 5.
int RangeOf(RandomGenerator& generator, int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator.NextUInt() % span));
}

RandomGenerator& Source(RandomGenerator& game) {
    RandomGenerator* effects = VisualRandom::Active();
    return effects != nullptr ? *effects : game;
}

}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (auto& word : state_) word = SplitMix(x);
    // An all-zero state would stay zero through each step and return nothing but zeros.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

double RandomGenerator::NextDouble() { return NextUInt() / 4294967296.0; }

// Divides by the largest possible draw, so 1 can be reached, unlike in NextDouble.
float Random::value() { return static_cast<float>(Source(generator_).NextUInt() / 4294967295.0); }

float Random::Range(float min, float max) { return min + value() * (max - min); }

int Random::Range(int min, int max) { return RangeOf(Source(generator_), min, max); }

Vector3 Random::insideUnitSphere() {
    // Redraws until the point falls inside the sphere, so the number of draws consumed varies.
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        if (p.sqrMagnitude() > 1e-6f) return p.normalized();
    }
}

int SharedRandom::Next(int min, int max) { return RangeOf(generator_, min, max); }

}  // namespace engine
