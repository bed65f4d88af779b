/*
 * Turns a start value of a particle effect into a number. Evaluate reads it at a moment of the
 * cycle, with the caller supplying the random pick, and Max takes the highest bound of the current
 * mode. Reflect lists the fields.
 */
#include "engine/particles/MinMaxCurve.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Looks at the key values only, not at the curve between them; without keys the result is 0.
float Highest(const AnimationCurve& curve) {
    if (curve.keys.empty()) return 0.0f;
    float best = curve.keys.front().value;
    for (const Keyframe& key : curve.keys) best = std::max(best, key.value);
    return best;
}

}  // namespace

float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case Mode::Constant: return constant;
        case Mode::TwoConstants: return Mathf::LerpUnclamped(constantMin, constantMax, lerp);
        case Mode::Curve: return curve.Evaluate(time) * curveMultiplier;
        case Mode::TwoCurves:
            // Both curves are read at the same time, mixed, then scaled: 1 and 3 with a lerp of
            // 0.5 and a multiplier of 2 give 4.
            return Mathf::LerpUnclamped(curveMin.Evaluate(time), curve.Evaluate(time), lerp) * curveMultiplier;
    }
    return constant;
}

float MinMaxCurve::Max() const {
    switch (mode) {
        case Mode::Constant: return constant;
        case Mode::TwoConstants: return std::max(constantMin, constantMax);
        case Mode::Curve: return Highest(curve) * curveMultiplier;
        case Mode::TwoCurves: return std::max(Highest(curveMin), Highest(curve)) * curveMultiplier;
    }
    return constant;
}

void MinMaxCurve::Reflect(Fields<MinMaxCurve>& fields) {
    fields.Field("mode", &MinMaxCurve::mode);
    fields.Field("constant", &MinMaxCurve::constant);
    fields.Field("constantMin", &MinMaxCurve::constantMin);
    fields.Field("constantMax", &MinMaxCurve::constantMax);
    fields.Field("curve", &MinMaxCurve::curve);
    fields.Field("curveMin", &MinMaxCurve::curveMin);
    fields.Field("curveMultiplier", &MinMaxCurve::curveMultiplier);
}

}  // namespace engine
