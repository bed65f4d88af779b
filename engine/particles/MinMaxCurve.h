#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

template <class T>
class Fields;

// A value that is a constant, a random pick between two constants, a curve, or a random pick between two
// curves; the curves are scaled by `curveMultiplier`.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants, Curve, TwoCurves };

    Mode mode = Mode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    AnimationCurve curve;
    AnimationCurve curveMin;
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve values)
        : mode(Mode::Curve), curve(std::move(values)), curveMultiplier(multiplier) {}

    // At `time` (0 to 1 over the system's duration); `lerp` (0 to 1) picks between the two bounds.
    float Evaluate(float time, float lerp = 1.0f) const;
    // The largest value it can give.
    float Max() const;

    static void Reflect(Fields<MinMaxCurve>& fields);
};

inline EnumDescription<MinMaxCurve::Mode> ReflectEnum(MinMaxCurve::Mode) {
    return {"MinMaxCurve.Mode",
            {{"Constant", MinMaxCurve::Mode::Constant}, {"TwoConstants", MinMaxCurve::Mode::TwoConstants},
             {"Curve", MinMaxCurve::Mode::Curve}, {"TwoCurves", MinMaxCurve::Mode::TwoCurves}}};
}

}  // namespace engine
