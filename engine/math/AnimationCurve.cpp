#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Index i with keys[i].time <= time < keys[i + 1].time, for a time strictly inside the curve.
// Hand-written so that keys edited out of order give a wrong segment, never undefined behaviour.
std::size_t FindSegment(const std::vector<Keyframe>& keys, float time) {
    std::size_t low = 0;
    std::size_t high = keys.size() - 1;
    while (high - low > 1) {
        std::size_t middle = low + (high - low) / 2;
        if (keys[middle].time <= time) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    float span = right.time - left.time;
    // Infinite tangents mean a step, as authored for constant keys.
    if (!(span > 0.0f) || !std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
    float s = (time - left.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * left.value + (s3 - 2.0f * s2 + s) * span * left.outTangent +
           (-2.0f * s3 + 3.0f * s2) * right.value + (s3 - s2) * span * right.inTangent;
}

AnimationCurve TwoKeys(Keyframe start, Keyframe end) {
    if (start.time == end.time) return AnimationCurve({Keyframe(start.time, start.value)});
    return AnimationCurve({start, end});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    std::stable_sort(this->keys.begin(), this->keys.end(), EarlierThan);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    std::size_t i = FindSegment(keys, time);
    return Hermite(keys[i], keys[i + 1], time);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(Keyframe key) {
    // A linear scan: adding keys is rare and this stays well defined on keys edited out of order.
    auto position = std::find_if(keys.begin(), keys.end(), [&key](const Keyframe& k) { return k.time >= key.time; });
    if (position != keys.end() && position->time == key.time) return -1;
    auto index = position - keys.begin();
    keys.insert(position, key);
    return static_cast<int>(index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float slope = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope));
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return TwoKeys(Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys(Keyframe(timeStart, value), Keyframe(timeEnd, value));
}

}  // namespace engine
