#pragma once

#include <vector>

namespace engine {

// Tangents are slopes (value per unit of time).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

// Piecewise cubic Hermite curve through keys sorted by time, held at its end values outside them.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    // Sorts the keys by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for an empty curve.
    float Evaluate(float time) const;
    // Inserts in time order with flat tangents; returns the key's index, or -1 when a key already has that time.
    int AddKey(float time, float value);
    int AddKey(Keyframe key);
    int length() const { return static_cast<int>(keys.size()); }

    // Equal start and end times give a single key.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // The straight line from (0, 0) to (1, 1).
    static AnimationCurve Default() { return Linear(0.0f, 0.0f, 1.0f, 1.0f); }
};

}  // namespace engine
