/*
 * Gives the math tests tolerant comparisons that return a gtest AssertionResult, so a failed
 * EXPECT_TRUE prints both values instead of just "false". Vectors are compared by their largest
 * component error, and rotations in the same way but up to sign. The Describe overloads supply the
 * text for these messages and for the tests' own traces.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::testing {

inline std::string Describe(Vector3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline std::string Describe(Quaternion q) {
    std::ostringstream out;
    out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
    return out.str();
}

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    float error = std::max({std::abs(actual.x - expected.x), std::abs(actual.y - expected.y),
                            std::abs(actual.z - expected.z)});
    if (error <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
}

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    // Both sides get z = 0 when widened, so only x and y decide.
    return Near(Vector3(actual), Vector3(expected), tolerance);
}

// Component-wise up to sign, independent of the Quaternion functions under test.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-5f) {
    // q and -q are the same rotation, so the error is taken against the expected value and its
    // negation and the smaller one counts. For {0, -1, 0, 0} against {0, 1, 0, 0} the errors are 2
    // and 0, which passes.
    auto error = [&](float sign) {
        return std::max({std::abs(actual.x - sign * expected.x), std::abs(actual.y - sign * expected.y),
                         std::abs(actual.z - sign * expected.z), std::abs(actual.w - sign * expected.w)});
    };
    if (std::min(error(1.0f), error(-1.0f)) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << " is not the rotation " << Describe(expected);
}

}  // namespace engine::testing
