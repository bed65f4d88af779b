/*
 * Covers the float and integer vectors together with the scalar and vector forms of SmoothDamp.
 * Most checks compare one call with a hand-worked result; the motion tests instead feed each
 * result into the next call, as a frame loop would, and watch the whole path. Zero-length vectors
 * recur throughout, because angles, projections and normalizing all divide by a length. Vector3
 * angles are signed about a given axis, Vector2 angles count counter-clockwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

using testing::Near;

constexpr Vector3 kRight = Vector3::right();
constexpr Vector3 kUp = Vector3::up();
constexpr Vector3 kForward = Vector3::forward();

TEST(Vector3Test, CrossUsesTheComponentFormula) {
    struct Case {
        Vector3 a;
        Vector3 b;
        Vector3 expected;
    };
    // The last row by hand: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3. The swapped pair of up
    // and right shows that order flips the sign.
    const Case cases[] = {
        {kRight, kUp, kForward},
        {kUp, kForward, kRight},
        {kForward, kRight, kUp},
        {kUp, kRight, Vector3::back()},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(Vector3::Cross(c.a, c.b), c.expected));
}

TEST(Vector3Test, AnglesInDegrees) {
    struct Case {
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float signedDegrees;
    };
    // The axis decides just the sign: the same quarter turn reads 90 about up and -90 about down.
    // Opposite vectors give +180, and a zero vector gives 0.
    const Case cases[] = {
        {kForward, kRight, kUp, 90},  // clockwise seen from above is positive
        {kForward, Vector3::left(), kUp, -90},
        {kForward, kRight, Vector3::down(), -90},
        {kForward, {1, 0, 1}, kUp, 45},
        {kForward, kForward, kUp, 0},
        {kForward, Vector3::back(), kUp, 180},
        {Vector3::zero(), kUp, kUp, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Describe(c.from) + " -> " + testing::Describe(c.to));
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedDegrees, 1e-4f);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), std::abs(c.signedDegrees), 1e-4f);
    }
    // acos of the dot would lose this one entirely.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * Mathf::Rad2Deg, 1e-6f);
}

TEST(Vector3Test, ProjectionAndReflection) {
    Vector3 v(1, 2, 3);
    // The direction's length must cancel out, so its factor of 5 leaves no trace in the result.
    EXPECT_TRUE(Near(Vector3::Project(v, kUp * 5.0f), {0, 2, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, kUp * 5.0f), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, kUp), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Scale(v, {2, 0, -1}), {2, 0, -3}));
}

TEST(Vector3Test, LengthsAndLimits) {
    EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
    // Too short to have a reliable direction, so the result is zero and not up.
    EXPECT_TRUE(Near(Vector3(0, 1e-6f, 0).normalized(), Vector3::zero()));
    // Length 5 is cut to 2.5 by halving each component, which keeps the direction.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 10), {3, 4, 0}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2), {2, 4, 6}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, -0.5f), {-1, -2, -3}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5);
}

TEST(Vector3Test, EqualityIsApproximateAndIndexingIsChecked) {
    // The tolerance lets a difference of 1e-6 pass but not one of 0.001.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 1e-6f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.001f));
    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v[2], 7);
    EXPECT_THROW(v[3], std::invalid_argument);
    EXPECT_THROW(Vector2()[-1], std::invalid_argument);
}

TEST(Vector3Test, MoveTowardsStopsExactlyOnTheTarget) {
    Vector3 target(10, 0, 0);
    EXPECT_TRUE(Near(Vector3::MoveTowards({}, target, 3), {3, 0, 0}));
    Vector3 current;
    // Three steps reach 9 and the fourth would overshoot to 12. It must land on exactly 10, hence
    // the comparison without tolerance.
    for (int i = 0; i < 4; ++i) current = Vector3::MoveTowards(current, target, 3);
    EXPECT_EQ(current.x, 10);
}

TEST(Vector3Test, RotateTowardsLimitsAngleAndLength) {
    // Angle and length are limited separately: 45 of the 90 degrees, and length 1 to 1.5 on the
    // way to 2. Angles here are in radians.
    Vector3 halfway = Vector3::RotateTowards(kForward, kRight * 2.0f, Mathf::PI / 4, 0.5f);
    EXPECT_TRUE(Near(halfway, Vector3(0.70710678f, 0, 0.70710678f) * 1.5f));
    EXPECT_TRUE(Near(Vector3::RotateTowards(kForward, kRight * 2.0f, Mathf::PI, 10), kRight * 2.0f));
    // Opposite directions turn about up, so a level turn stays level.
    EXPECT_TRUE(Near(Vector3::RotateTowards(kForward, Vector3::back(), Mathf::PI / 2, 0), kRight));
    // Zero has no direction to turn from, so the target's direction is taken and only the length
    // is limited, to 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero(), kUp * 3.0f, 1, 1), kUp));
}

TEST(SmoothDampTest, ConvergesWithoutOvershoot) {
    float value = 0;
    float velocity = 0;
    Vector3 point;
    Vector3 pointVelocity;
    Vector3 goal(3, 0, -4);
    // 600 frames of 1/60 s make ten seconds, long against the 0.3 s smoothing time, so both values
    // must have settled by the end.
    for (int frame = 0; frame < 600; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        point = Vector3::SmoothDamp(point, goal, pointVelocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 10);
        // A positive dot would mean the point has gone past the goal as seen from the start at the
        // origin.
        ASSERT_LE(Vector3::Dot(point - goal, goal), 1e-5f);
    }
    EXPECT_NEAR(value, 10, 1e-4f);
    EXPECT_TRUE(Near(point, goal, 1e-4f));
}

TEST(SmoothDampTest, LimitsSpeedAndSnapsOnArrival) {
    float value = 0;
    float velocity = 0;
    // One second at a top speed of 2 covers at most about 2 units, however far away the target is.
    for (int frame = 0; frame < 60; ++frame) value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 2, 1.0f / 60);
    EXPECT_LE(value, 2.05f);

    // At this speed one 0.1 s step would shoot past 1. The value is held at the target and the
    // velocity cleared, so the next call does not push it beyond.
    velocity = 100;
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 0.3f, Mathf::Infinity, 0.1f), 1);
    EXPECT_EQ(velocity, 0);

    // Already there with no time passing: must not divide by the zero time step.
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.3f, Mathf::Infinity, 0), 5);
    EXPECT_TRUE(std::isfinite(velocity));

    Vector2 velocity2(100, 0);
    EXPECT_TRUE(Near(Vector2::SmoothDamp({}, {1, 0}, velocity2, 0.3f, Mathf::Infinity, 0.1f), {1, 0}));
    EXPECT_TRUE(Near(velocity2, Vector2::zero()));
}

TEST(Vector2Test, AnglesAreCounterClockwisePositive) {
    // From x towards y is positive, unlike Vector3 angles about up, where clockwise from above is
    // positive.
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({0, 1}, {1, 0}), -90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {-1, 1}), 135, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, -1}), 135, 1e-4f);
    EXPECT_TRUE(Near(Vector2::Perpendicular({1, 0}), {0, 1}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, {0, 1}), {1, 1}));
}

TEST(Vector2Test, ConvertsToAndFromVector3) {
    EXPECT_TRUE(Near(Vector2(Vector3(1, 2, 3)), {1, 2}));
    // Widening sets z to 0; narrowing in the line above drops it.
    EXPECT_TRUE(Near(Vector3(Vector2(1, 2)), {1, 2, 0}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({3, 4}, 1), {0.6f, 0.8f}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({}, {0, 10}, 4), {0, 4}));
}

TEST(VectorIntTest, RoundsHalfToEvenAndConverts) {
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    // Floor goes towards negative infinity, so -0.5 becomes -1 where truncation would give 0.
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 0.5f, 1.0f}), Vector3Int(-1, 0, 1));
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int::one() * 2, Vector3Int(3, 4, 5));
    EXPECT_TRUE(Near(Vector3(Vector3Int(1, 2, 3)), {1, 2, 3}));
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5);
    EXPECT_THROW(Vector3Int()[3], std::invalid_argument);
}

}  // namespace
}  // namespace engine
